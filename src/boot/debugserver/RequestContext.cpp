/*
 * Wraps one HTTP exchange for the route handlers and gives them helpers to read the query and fill
 * in the answer. Nothing is sent here; the helpers only set the status, type, headers and body.
 */
#include "boot/debugserver/RequestContext.h"

#include "app/util/StringExtension.h"

namespace Brackenloft::DebugServer {

// `path` reads the member `context`, not the moved-from argument, which works because `context` is
// declared first. "/" becomes "/index.html" so that the ordinary file route serves it.
RequestContext::RequestContext(std::shared_ptr<HttpExchange> exchange)
    : context(std::move(exchange)), path(context->Path == "/" ? "/index.html" : context->Path) {}

// A parameter that is present but empty gives an empty string, and a missing one gives no value.
std::optional<std::string> RequestContext::Query(const std::string& name) const {
    const auto found = Request().Query.find(name);
    return found == Request().Query.end() ? std::nullopt : std::optional(found->second);
}

void ResponseExtension::WriteString(HttpExchange& response, std::string input, const std::string& type) {
    // An empty text still answers with status 200, but leaves the content type alone.
    if (!input.empty()) response.ContentType = type;
    WriteBytes(response, std::move(input));
}

void ResponseExtension::WriteBytes(HttpExchange& response, std::string bytes) {
    response.Status = 200;
    response.Body = std::move(bytes);
}

bool ResponseExtension::WriteFile(HttpExchange& response, const Path& path, const std::string& type, bool download) {
    // Read before anything is set, so that after a failure the next route finds the response
    // untouched.
    std::optional<std::string> bytes = Files::Read(path);
    if (!bytes) return false;
    response.ContentType = type;
    if (download) response.Headers["Content-disposition"] = "attachment; filename=" + path.filename().string();
    WriteBytes(response, std::move(*bytes));
    return true;
}

int ParseInteger(const std::string& text) {
    const std::optional<int> number = StringExtension::ToNumber<int>(text);
    // Must not return on failure, since the next line reads the number unchecked.
    Check(number.has_value(), "'" + text + "' is not a whole number");
    return *number;
}

}  // namespace Brackenloft::DebugServer
