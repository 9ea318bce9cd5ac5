#pragma once

#include "app/Game.h"
#include "platform/net/HttpListener.h"

namespace Brackenloft::DebugServer {

/// One request to the developer console on its way through the routes.
struct RequestContext {
    explicit RequestContext(std::shared_ptr<HttpExchange> exchange);

    std::shared_ptr<HttpExchange> context;
    /// The groups that the route's pattern found; the first is all of the path.
    std::vector<std::string> match;
    /// Set by a handler that leaves the request to the next route.
    bool pass = false;
    std::string path;
    size_t currentRoute = 0;

    const HttpExchange& Request() const { return *context; }
    HttpExchange& Response() const { return *context; }
    std::optional<std::string> Query(const std::string& name) const;
};

/// Ways to fill in an answer.
struct ResponseExtension {
    static constexpr const char* kPlainText = "text/plain";

    static void WriteString(HttpExchange& response, std::string input, const std::string& type = kPlainText);
    static void WriteBytes(HttpExchange& response, std::string bytes);
    /// False if the file cannot be read.
    static bool WriteFile(HttpExchange& response, const Path& path, const std::string& type, bool download);
};

/// All of `text` as a number; a checked failure if it is none.
int ParseInteger(const std::string& text);

}  // namespace Brackenloft::DebugServer
