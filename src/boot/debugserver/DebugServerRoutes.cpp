/*
 * Decides which requests the console accepts, finds the route for each and fills in the answer.
 * ListenerCallback turns away overlong requests and those of other sites, then HandleRequest walks
 * the route table in order. Routes that touch the game move the request to the main thread through
 * `mainRequests`, where HandleRequests resumes it; file routes run on the thread the request came
 * in on. A handler fills in the response or sets `pass` to let the next route try, and
 * HandleRequest sends the result once the walk ends.
 */
#include <fmt/format.h>

#include <filesystem>
#include <regex>

#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "boot/debugserver/Console.h"
#include "boot/debugserver/DebugMenuCommand.h"
#include "boot/debugserver/DebugServer.h"
#include "boot/debugserver/ProjectInfo.h"
#include "platform/core/Files.h"
#include "services/save/GameSave.h"

namespace Brackenloft::DebugServer {

/// The requests that a handler takes.
struct RouteAttribute {
    using Handler = std::function<void(RequestContext&)>;

    // Compiles the pattern once, at registration. Paths match in any case, so "/Project/Info"
    // reaches the same handler as "/project/info".
    RouteAttribute(const std::string& route, Handler callback, bool runOnMainThread)
        : m_route(route, std::regex::icase), m_runOnMainThread(runOnMainThread), m_callback(std::move(callback)) {}

    // Used with a search, not a full match, so a route has to carry its own ^ and $ to cover the
    // whole path.
    std::regex m_route;
    std::regex m_methods{"(GET|HEAD)"};
    bool m_runOnMainThread;
    Handler m_callback;
};

namespace {

/// Matching a pattern takes stack in proportion to the text.
constexpr size_t kLongestPath = 512;
constexpr int kForbidden = 403;
constexpr const char* kDefaultPort = "80";

// Serves two purposes: the extensions make up the patterns of the file routes, and the types go
// into the answers. A file whose extension is not listed here has no route at all.
constexpr std::pair<std::string_view, const char*> fileTypes[] = {{"js", "application/javascript"},
                                                                  {"json", "application/json"},
                                                                  {"jpg", "image/jpeg"},
                                                                  {"jpeg", "image/jpeg"},
                                                                  {"gif", "image/gif"},
                                                                  {"png", "image/png"},
                                                                  {"css", "text/css"},
                                                                  {"htm", "text/html"},
                                                                  {"html", "text/html"},
                                                                  {"ico", "image/x-icon"}};

// The extension is lowered first because the routes ignore case: "Logo.PNG" gives ".png" and so
// "image/png". A download skips the table and gets the general binary type.
std::string FindFileType(const Path& file, bool download) {
    const std::string extension = StringExtension::ToLowerAscii(file.extension().string());
    for (const auto& [known, type] : fileTypes) {
        if (!download && extension == fmt::format(".{}", known)) return type;
    }
    return "application/octet-stream";
}

// A zero byte would end the name early, before the extension that was checked.
bool IsSafe(const Path& file) {
    // The file routes capture what follows the first slash, so "//a/b.js" yields "/a/b.js".
    // Joining such an absolute path to a folder would drop the folder, hence the first test. The
    // second looks at whole parts of the path: "../b.js" is refused, while "a..b.js" is an
    // ordinary name.
    return file.is_relative() && std::ranges::count(file, Path("..")) == 0 &&
           file.native().find('\0') == std::string::npos;
}

// The page may name a file in another case than the folder holds it, which only some file systems ignore.
Path FindIgnoringCase(const Path& folder, const Path& file) {
    // Walks down one part at a time. With "js/app.js" on disk, a request for "JS/App.js" finds no
    // exact "JS", scans the folder and takes "js", then does the same for the file inside it.
    Path found = folder;
    for (const Path& part : file) {
        // An exact name wins over one that differs in case, and saves reading the folder.
        if (Files::Exists(found / part)) {
            found /= part;
            continue;
        }
        const std::string wanted = StringExtension::ToLowerAscii(part.string());
        const auto same = [&](const std::filesystem::directory_entry& entry) {
            return StringExtension::ToLowerAscii(entry.path().filename().string()) == wanted;
        };
        // With an error code, a folder that cannot be opened gives an empty listing instead of an
        // exception, and so counts as no match.
        std::error_code error;
        const std::filesystem::directory_iterator entries(found, error);
        const auto match = std::ranges::find_if(entries, same);
        // Falls back to the path as it was asked for, so that the caller's read fails in the
        // ordinary way.
        if (match == std::ranges::end(entries)) return folder / file;
        found = match->path();
    }
    return found;
}

// A page of any site that is open in a browser on this machine can send requests here, by itself or through a name
// of its own that it points at this machine. Only the names of where the console was reached are taken, and of the
// pages that a browser marks, only the console's own.
bool IsFromAnotherSite(const HttpExchange& request) {
    // Tells a missing header from an empty one, and lowers the value because host names ignore
    // case.
    const auto header = [&](const std::string& name) {
        const auto found = request.RequestHeaders.find(name);
        return found == request.RequestHeaders.end() ? std::optional<std::string>()
                                                     : StringExtension::ToLowerAscii(found->second);
    };
    // An IPv6 address stands in brackets in a Host header, as in "[::1]:55055", to keep its colons
    // apart from the one before the port.
    const bool ipv6 = request.LocalAddress.find(':') != std::string::npos;
    const std::string port = std::to_string(request.LocalPort);
    Words hosts;
    for (const std::string& name :
         {ipv6 ? "[" + request.LocalAddress + "]" : request.LocalAddress, std::string("localhost")}) {
        hosts.push_back(name + ":" + port);
        // Browsers leave the default port out, so on port 80 both "localhost:80" and "localhost"
        // have to count as own names.
        if (port == kDefaultPort) hosts.push_back(name);
    }
    const auto own = [&](const std::string& host) { return std::ranges::count(hosts, host) > 0; };
    const std::optional<std::string> host = header("host"), origin = header("origin"), site = header("sec-fetch-site");
    // A request without a Host header is refused too.
    if (!host || !own(*host)) return true;
    if (origin && !(origin->starts_with("http://") && own(origin->substr(std::strlen("http://"))))) return true;
    // Browsers send "none" when the user opened the address directly. A client that does not send
    // this header is judged by the two checks above alone.
    return site && *site != "same-origin" && *site != "none";
}

}  // namespace

// Everything added here runs on the main thread. The handlers bound to `this` keep a plain
// pointer, so the table must not outlive the server.
void DebugServer::RegisterRoutes() {
    const auto add = [this](const char* route, RouteAttribute::Handler handler) {
        registeredRoutes.push_back(std::make_shared<RouteAttribute>(route, std::move(handler), true));
    };
    add("^/console/out$", [](RequestContext& context) { Console::Output(context); });
    add("^/console/run$", [](RequestContext& context) { Console::Run(context); });
    add("^/console/commandHistory$", &Console::History);
    add("^/console/complete$", [](RequestContext& context) { Console::Complete(context); });
    add("^/project/info$", &DebugServer::Info);
    add("^/project/tick$", std::bind_front(&DebugServer::Tick, this));
    add("^/heirarchy/out$", std::bind_front(&DebugServer::UpdateHeirarchy, this));
    add("^/savefile/out$", &DebugServer::Output);
    add("^/debugButtons/getFunctions$", std::bind_front(&DebugServer::GetAllFunctions, this));
    add("^/debugButtons/callFunction$", std::bind_front(&DebugServer::CallFunction, this));
    add("^/debugButtons/methodRunReciept$", std::bind_front(&DebugServer::MethodRunReciept, this));
    RegisterFileHandlers();
}

void DebugServer::RegisterFileHandlers() {
    std::vector<std::string_view> extensions;
    for (const auto& [extension, type] : fileTypes) extensions.push_back(extension);
    // Becomes "(js|json|jpg|...)". That "js" comes before "json" does no harm: the $ after the
    // group makes the match try the longer one.
    const std::string anyExtension = fmt::format("({})", fmt::join(extensions, "|"));

    const auto add = [this](const std::string& route, bool download) {
        const auto handler = [this, download](RequestContext& context) { FileHandler(context, download); };
        registeredRoutes.push_back(std::make_shared<RouteAttribute>(route, handler, false));
    };
    // Has to come before the general file route, which matches the same paths. For
    // "/download/logs/a.json" group 1 is "logs/a.json" here; if that file cannot be read, the next
    // route looks for "download/logs/a.json".
    add(fmt::format(R"(^/download/(.*\.{0})$)", anyExtension), true);
    add(fmt::format(R"(^/(.*\.{0})$)", anyExtension), false);
}

void DebugServer::ListenerCallback(std::shared_ptr<HttpExchange> exchange) {
    // Comes before any pattern is matched, because the path and the method both go through the
    // regular expressions later.
    if (exchange->Path.size() > kLongestPath || exchange->Method.size() > kLongestPath) return exchange->Send();
    if (IsFromAnotherSite(*exchange)) {
        exchange->Status = kForbidden;
        return exchange->Send();
    }
    HandleRequest(RequestContext(std::move(exchange)));
}

// Can run twice for one request. "/project/tick" arriving on another thread stops at route 5 and
// is queued with `currentRoute` at 5; the main thread then starts at 5, matches again and calls
// the handler.
void DebugServer::HandleRequest(RequestContext context) {
    try {
        for (; context.currentRoute < registeredRoutes.size(); ++context.currentRoute) {
            const RouteAttribute& route = *registeredRoutes[context.currentRoute];
            std::smatch match;
            if (!std::regex_search(context.path, match, route.m_route)) continue;
            if (!std::regex_search(context.Request().Method, route.m_methods)) continue;
            // Returns without sending: the queue now owns the request, and the run on the main
            // thread answers it.
            if (route.m_runOnMainThread && std::this_thread::get_id() != mainThread) {
                const std::lock_guard lock(_mainRequestsMutex);
                return mainRequests.push_back(std::move(context));
            }
            // Copied into strings, since the match itself only points into `context.path`.
            context.match.assign(match.begin(), match.end());
            route.m_callback(context);
            // Reads the flag and resets it in one step, so that the next route starts from false.
            if (!std::exchange(context.pass, false)) break;
        }
    } catch (...) {
        // An exception ends this request only. Caught here, it cannot stop the HandleRequests
        // loop, and whatever the response holds by then is still sent.
        LogCurrentException("a request to the developer console");
    }
    // Reached when a handler has finished, when no route matched, when every matching route passed
    // and after an exception.
    context.Response().Send();
}

// A burst of ten requests is spread over ten frames. The wait is also what keeps the loop from
// blocking the main thread while the queue is empty.
Routine DebugServer::HandleRequests() {
    for (;;) {
        if (std::optional<RequestContext> request = TakeRequest()) HandleRequest(std::move(*request));
        co_await NextFrame();
    }
}

// The lock covers only the move out of the queue. The handler runs after it is released, so new
// requests can be queued meanwhile.
std::optional<RequestContext> DebugServer::TakeRequest() {
    const std::lock_guard lock(_mainRequestsMutex);
    if (mainRequests.empty()) return std::nullopt;
    RequestContext request = std::move(mainRequests.front());
    mainRequests.pop_front();
    return request;
}

void DebugServer::Info(RequestContext& context) {
    ResponseExtension::WriteString(context.Response(), ToJson(ProjectInfo::Now()));
}

void DebugServer::Tick(RequestContext& context) {
    // The thread that serialises the scenes replaces `sceneGraph` under this lock, so it is held
    // until the JSON has been built.
    const std::lock_guard lock(_tickInfo->Mutex);
    ResponseExtension::WriteString(context.Response(), ToJson(*_tickInfo));
}

void DebugServer::Output(RequestContext& context) {
    const GameSave& save = *Services::Save();
    Words slots;
    for (int slot = 0; slot < save.GetNumberOfCreatedProfiles(); ++slot) {
        // A hand-edited save can number its slots with gaps.
        const GameSave::Profile profile = save.GetProfile(slot);
        // A missing profile becomes "null" so that the later ones keep their index in the array.
        slots.push_back(profile ? GameSave::GetPlayerSaveFileAsString(*profile) : "null");
    }
    ResponseExtension::WriteString(context.Response(), fmt::format("[\n{}\n]", fmt::join(slots, ",")));
}

// Built at the first request and kept, so the page goes on seeing that first listing. Filling it
// also opens CallFunction.
void DebugServer::GetAllFunctions(RequestContext& context) {
    if (_methodString.empty()) _methodString = DebugMenuCommand::Listing();
    ResponseExtension::WriteString(context.Response(), _methodString);
}

// The query "command=give,coins,5" calls "give" with the arguments "coins" and "5". When the call
// gives no result, the response is left as it was and no banner appears.
void DebugServer::CallFunction(RequestContext& context) {
    if (_methodString.empty()) return;
    const Words parts = StringExtension::Split(context.Query("command").value_or(""), ",");
    const DebugMenuCommand::Result result = DebugMenuCommand::Call(parts[0], {parts.begin() + 1, parts.end()});
    if (!result) return;
    ResponseExtension::WriteString(context.Response(), *result);
    // Stays set, and shows in each tick, until the page confirms through MethodRunReciept. These
    // routes all run on the main thread, which is why the flag needs no lock.
    _tickInfo->methodTriggered = true;
    ShowBanner(parts[0] + " Successfully Run!");
}

void DebugServer::MethodRunReciept(RequestContext&) {
    _tickInfo->methodTriggered = false;
}

// Runs on whichever thread received the request, so it may only read members that no longer
// change. A name that IsSafe refuses is never looked up, and like an unreadable file it goes on to
// the next route.
void DebugServer::FileHandler(RequestContext& context, bool download) const {
    const Path file = context.match[1];
    context.pass = !IsSafe(file) || !ResponseExtension::WriteFile(context.Response(), FindIgnoringCase(fileRoot, file),
                                                                  FindFileType(file, download), download);
}

}  // namespace Brackenloft::DebugServer
