/*
 * Runs the game with a debug server inside it and talks to that server over real loopback
 * connections. Ordinary requests go through the game's own HTTP client, and hand-written ones
 * through a bare socket on another thread while the game is stepped. The server, the console and
 * the scene view keep state between requests, so the order of calls within a test matters. Many
 * refusals come back as status 200 with an empty body, while requests from other sites get 403.
 */
#include "boot/debugserver/DebugServer.h"

#include <gmock/gmock.h>

#include <future>

#include "boot/debugserver/Console.h"
#include "boot/debugserver/Heirarchy.h"
#include "platform/net/Http.h"
#include "support/FolderServer.h"
#include "support/GameFixture.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

namespace Debug = Brackenloft::DebugServer;

/// Everything that comes back for `request`, sent as it stands on a connection of its own, until the server hangs up.
std::string Exchange(int port, const std::string& request) {
    const int client = socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    // The answer ends when the server hangs up, so without a limit a connection left open would
    // block for good. After 10 seconds of silence recv fails and what has arrived is returned.
    setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    std::string answer;
    // MSG_NOSIGNAL turns a write to a closed connection into an error, where a SIGPIPE would end
    // the test process. A failed connection or a partial send leaves the answer empty.
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        send(client, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        char buffer[4096];
        for (ssize_t got; (got = recv(client, buffer, sizeof(buffer), 0)) > 0;) answer.append(buffer, got);
    }
    close(client);
    return answer;
}

/// The game with its console on a free port.
class DeveloperConsole : public GameFixture {
protected:
    DeveloperConsole() {
        Restart();
        Play("until TitleView");
        // The game must not bring a server of its own, or the one added below would be the second.
        EXPECT_FALSE(Scenes::FindFirst<Debug::DebugServer>());
        _server = Node::Create("DebugServer")->Add<Debug::DebugServer>();
        // Port 0 lets the system choose, so tests can run side by side. It must be set before
        // Setup, and only after Setup does Port hold the number that Address and OwnHost need.
        _server->Port = 0;
        _server->Setup();
    }

    std::string Address(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", _server->Port, path);
    }
    std::string Get(std::string_view path) const {
        const HttpResponse response = Answer(Http::Get(Address(path)));
        // Refused paths and commands also answer 200, so callers recognise a refusal by the empty
        // body.
        EXPECT_EQ(response.Status, 200) << path;
        return response.Body;
    }

    /// The whole answer to a request written out by hand, while the game runs on.
    std::string Raw(const std::string& request) const {
        // Exchange blocks, so it needs a thread of its own while this one steps the game. Without
        // the async policy the call could be deferred, and wait_for would then never report ready.
        std::future<std::string> answer = std::async(std::launch::async, Exchange, _server->Port, request);
        StepUntilAnswered([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return answer.get();
    }
    std::string OwnHost() const { return fmt::format("Host: 127.0.0.1:{}\r\n", _server->Port); }

    Ref<Debug::DebugServer> _server;
};

TEST_F(DeveloperConsole, RunsRecallsAndCompletesCommandsAndEscapesWhatItShows) {
    Get("/console/run?command=clear");
    // The command is found whatever its case but echoed as it was typed.
    Get("/console/run?command=HELP%20x");
    Get("/console/run?command=%3Cb%3E");
    Log::Warning("a <script>");
    const std::string output = Get("/console/out");
    EXPECT_THAT(
        output,
        HasSubstr(
            "> HELP x\n<span class='Help'>Commands:\nclear : clears console output\nhelp : prints commands</span>"));
    EXPECT_THAT(output, HasSubstr("> &lt;b&gt;\ncommand not found"));
    EXPECT_THAT(output, HasSubstr("<span class='Warning'>a &lt;script&gt;\n<p class='small'></p> </span><br/>"));

    Debug::Words arguments;
    Debug::Console::RegisterCommand("hello there", "", [&](const Debug::Words& given) { arguments = given; });
    // A name of two words is matched without regard to case, and the quotes keep "a b" together as
    // one argument.
    Debug::Console::Run(R"(hello THERE "a b" c)");
    Debug::Console::Instance().Update();
    EXPECT_THAT(arguments, testing::ElementsAre("a b", "c"));

    // History counts back from the newest at 0, so 1 is the entry before the hello command, given
    // back unescaped. An index past the end or not a number gives nothing. "hel" fits both help
    // and hello there, so it grows no further, while a single match is completed with a space
    // after it.
    const std::pair<const char*, const char*> answers[] = {
        {"commandHistory?index=1", "<b>"}, {"commandHistory?index=9", ""},
        {"commandHistory?index=x", ""},    {"complete?command=c", "clear "},
        {"complete?command=hel", "hel"},   {"complete?command=hello%20t", "hello there "}};
    for (const auto& [query, answer] : answers) EXPECT_EQ(Get(std::string("/console/") + query), answer) << query;
}

TEST_F(DeveloperConsole, CallsDebugCommandsOnceTheyAreListed) {
    // This is a valid command, but it comes before getFunctions has been asked for, so it must do
    // nothing. The tick further down, with methodTriggered still false, confirms that for this
    // call and for the refused ones.
    Get("/debugButtons/callFunction?command=SetTutorialStep,3");
    EXPECT_EQ(std::ranges::count(Get("/debugButtons/getFunctions"), '\n'), 12);
    for (const char* refused :
         {"SetTutorialStep", "SetTutorialStep,-1", "SetTutorialStep,x", "SaveRecordedInput", "Nothing", ""}) {
        EXPECT_EQ(Get(std::string("/debugButtons/callFunction?command=") + refused), "");
    }
    EXPECT_THAT(Get("/project/tick"), EndsWith(R"("sceneGraph":"","methodTriggered":false})"));

    Get("/debugButtons/callFunction?command=SetLanguage,fr");
    Play("expect MessageText SetLanguage Successfully Run!");
    EXPECT_THAT(Get("/project/info"), HasSubstr(R"("currentLanguage":"fr")"));
    EXPECT_THAT(Get("/heirarchy/out"), HasSubstr(R"("methodTriggered":true)"));
    // The receipt clears methodTriggered, which otherwise stays true after a command has run.
    Get("/debugButtons/methodRunReciept");
    Debug::Heirarchy::Instance().Update(*_server);
    // The scene graph may take some frames to appear, so the tick is asked for until it names the
    // scene.
    EXPECT_TRUE(StepUntilAnswered([&] { return Get("/project/tick").find("TitleView") != std::string::npos; }));
    EXPECT_THAT(Get("/project/tick"), HasSubstr(R"("methodTriggered":false)"));
    EXPECT_THAT(Get("/savefile/out"), StartsWith("[\n{\"ProfileID\":0,"));
}

TEST_F(DeveloperConsole, ServesOnlyTheFilesOfItsWebFolder) {
    EXPECT_THAT(Get("/"), StartsWith("<!DOCTYPE html>"));
    EXPECT_EQ(Get("/download/app.js"), Get("/app.js"));
    EXPECT_EQ(Get("/APP.JS"), Get("/app.js"));
    // This file exists, so an empty answer means that the path was refused and not that nothing
    // was found.
    const std::string outside = Files::ContentFolder() / "catalogue.json";
    // Each is checked after decoding, whatever the client sends.
    for (const std::string& path :
         {std::string("/../../catalogue.json"), std::string("/%2e%2e/%2e%2e/catalogue.json"),
          std::string("/..%2F..%2Fcatalogue.json"), "/" + outside, "/%2F" + outside.substr(1), "/download/" + outside,
          std::string("/download/..%2fstreaming%2fDebugServer%2fapp.js"), std::string("/app.js%00.png"),
          std::string("/notes.txt"), "/" + std::string(6000, 'a') + ".js"}) {
        // The encoded forms decode to dots and slashes, and %00 to a zero byte, at which a C
        // string would end and leave app.js.
        EXPECT_EQ(Get(path), "") << path.substr(0, 80);
    }
    EXPECT_EQ(Answer(Http::Post(Address("/project/info"), {})).Body, "");

    Runtime::NotifyPause(true);
    // Get would expect a 200, so this asks directly: a paused game does not answer. After the
    // pause the address is built anew from Port.
    EXPECT_FALSE(Answer(Http::Get(Address("/"))).Ok());
    Runtime::NotifyPause(false);
    EXPECT_NE(Get("/"), "");
}

TEST_F(DeveloperConsole, AnswersEveryMethodAtOnceWithOrWithoutABody) {
    for (const std::string& request :
         {"POST /project/info HTTP/1.1\r\n" + OwnHost() + "\r\n",
          "POST /project/info HTTP/1.1\r\n" + OwnHost() + "Content-Length: 3\r\n\r\na=b",
          "POST /project/info HTTP/1.1\r\n" + OwnHost() + "Transfer-Encoding: chunked\r\n\r\n3\r\na=b\r\n0\r\n\r\n",
          "PUT /console/out HTTP/1.1\r\n" + OwnHost() + "\r\n", "DELETE /app.js HTTP/1.1\r\n" + OwnHost() + "\r\n",
          "OPTIONS / HTTP/1.1\r\n" + OwnHost() + "\r\n", "TRACE /console/out HTTP/1.1\r\n" + OwnHost() + "\r\n",
          "TRACE /console/out HTTP/1.1\r\n" + OwnHost() + "Content-Length: 3\r\n\r\na=b"}) {
        const auto start = std::chrono::steady_clock::now();
        const std::string answer = Raw(request);
        // A server that waits for a body that was not announced, or keeps the connection open,
        // would run past the second, since Raw returns only at the hang-up.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << request;
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 OK\r\n")) << request;
        // The answer stops at the blank line after the headers, so these methods get a success
        // without a body.
        EXPECT_THAT(answer, EndsWith("\r\n\r\n")) << request;
    }
}

TEST_F(DeveloperConsole, TakesNothingThatAPageOfAnotherSiteSends) {
    const std::string port = std::to_string(_server->Port);
    // Each set of headers is wrong in one respect: a foreign name, the next port, no Host at all,
    // or a foreign origin beside a correct Host. The origin that merely begins with the server's
    // own address shows that the whole value must match.
    for (const std::string& headers : {std::string("Host: evil.example\r\n"), "Host: evil.example:" + port + "\r\n",
                                       fmt::format("Host: 127.0.0.1:{}\r\n", _server->Port + 1), std::string(),
                                       OwnHost() + "Origin: https://evil.example\r\n", OwnHost() + "Origin: null\r\n",
                                       OwnHost() + "Origin: http://127.0.0.1:" + port + ".evil.example\r\n",
                                       OwnHost() + "Sec-Fetch-Site: cross-site\r\n"}) {
        EXPECT_THAT(Raw("GET /console/run?command=evil HTTP/1.1\r\n" + headers + "\r\n"), StartsWith("HTTP/1.1 403"))
            << headers;
        EXPECT_THAT(Raw("GET /savefile/out HTTP/1.1\r\n" + headers + "\r\n"), Not(HasSubstr("ProfileID"))) << headers;
    }
    // Host names ignore case, and a request without Origin passes. Sec-Fetch-Site is none when the
    // user opens the address directly.
    for (const std::string& headers :
         {OwnHost(), "Host: LocalHost:" + port + "\r\n", OwnHost() + "Origin: http://127.0.0.1:" + port + "\r\n",
          "Host: localhost:" + port + "\r\nOrigin: http://localhost:" + port + "\r\n",
          OwnHost() + "Sec-Fetch-Site: same-origin\r\n", OwnHost() + "Sec-Fetch-Site: none\r\n"}) {
        EXPECT_THAT(Raw("GET /console/run?command=fine HTTP/1.1\r\n" + headers + "\r\n"), StartsWith("HTTP/1.1 200"))
            << headers;
    }
    // With the right Host the save file does come back, which gives the absence of ProfileID above
    // its meaning.
    EXPECT_THAT(Raw("GET /savefile/out HTTP/1.1\r\n" + OwnHost() + "\r\n"), HasSubstr("ProfileID"));
    const std::string output = Get("/console/out");
    EXPECT_THAT(output, HasSubstr("> fine"));
    // A command that runs is echoed here, so this proves that the 403 also kept the command from
    // running.
    EXPECT_THAT(output, Not(HasSubstr("evil")));
}

}  // namespace
