#include "platform/net/HttpListener.h"

#include <httplib.h>

#include "platform/core/Check.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(1);
constexpr size_t kThreadCount = 4;
constexpr size_t kMaxRequestBytes = 1 << 20;
constexpr int kInternalError = 500;
constexpr int kUnavailable = 503;
/// The methods whose body the library reads before it routes a request.
constexpr std::array<std::string_view, 4> kMethodsWithBodies{"POST", "PUT", "PATCH", "DELETE"};

std::string LowerCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The address that a request was sent to, as the sender wrote it: a socket that takes both kinds of address names an
/// IPv4 one in its IPv6 form.
std::string LocalAddressOf(const httplib::Request& request) {
    constexpr std::string_view kMapped = "::ffff:";
    const std::string& address = request.local_addr;
    if (address.starts_with(kMapped) && address.find('.') != std::string::npos) return address.substr(kMapped.size());
    return address;
}

}  // namespace

struct HttpListener::Server {
    httplib::Server Http;
    std::thread Thread;
    std::atomic<bool> Stopping = false;
    std::atomic<bool> Ended = false;

    void Answer(const Handler& handler, const httplib::Request& request, httplib::Response& response) const {
        const auto exchange = std::make_shared<HttpExchange>();
        exchange->Method = request.method;
        exchange->Path = request.path;
        exchange->Query.insert(request.params.begin(), request.params.end());
        for (const auto& [name, value] : request.headers) exchange->RequestHeaders.emplace(LowerCase(name), value);
        exchange->LocalAddress = LocalAddressOf(request);
        exchange->LocalPort = request.local_port;
        try {
            handler(exchange);
        } catch (...) {
            LogCurrentException("an HTTP request");
            response.status = kInternalError;
            return;
        }

        while (!exchange->Sent && !Stopping) std::this_thread::sleep_for(kPollInterval);
        response.status = exchange->Sent ? exchange->Status : kUnavailable;
        if (response.status == kUnavailable) return;
        for (const auto& [name, value] : exchange->Headers) response.set_header(name, value);
        if (!exchange->ContentType.empty()) response.set_header("Content-Type", exchange->ContentType);
        response.body = exchange->Body;
    }
};

HttpListener::HttpListener(Handler handler) : _handler(std::move(handler)) {}

HttpListener::~HttpListener() {
    Stop();
}

bool HttpListener::Start(const std::string& address, int port) {
    Stop();
    auto server = std::make_unique<Server>();
    httplib::Server& http = server->Http;
    const auto answer = [this, &server = *server](const httplib::Request& request, httplib::Response& response) {
        server.Answer(_handler, request, response);
    };
    // A request that gives neither a length nor chunks has no body, but the library would wait for one until the
    // connection times out; such a request is answered before the library reads on. So is every request of a method
    // whose body the library never reads, and for which it has no handlers of its own.
    http.set_pre_routing_handler([answer](const httplib::Request& request, httplib::Response& response) {
        const bool bodyRead = std::ranges::count(kMethodsWithBodies, request.method) > 0;
        if (bodyRead && (request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        answer(request, response);
        return httplib::Server::HandlerResponse::Handled;
    });
    // A request with a body reaches the handler once the library has read it; the handler decides what it takes.
    http.Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
    http.set_payload_max_length(kMaxRequestBytes);
    // A connection that is kept open would hold up `Stop`.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    // The default lets a second program share the port unnoticed.
    http.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });

    const int bound = port == 0 ? http.bind_to_any_port(address) : http.bind_to_port(address, port) ? port : -1;
    if (bound < 0) {
        Log::Error("Cannot listen on {}:{}", address, port);
        return false;
    }
    server->Thread = std::thread([&server = *server] {
        server.Http.listen_after_bind();
        server.Ended = true;
    });
    // The server ignores a stop that comes before it runs.
    while (!http.is_running() && !server->Ended) std::this_thread::sleep_for(kPollInterval);
    _server = std::move(server);
    _port = bound;
    return true;
}

void HttpListener::Stop() {
    if (!_server) return;
    _server->Stopping = true;
    _server->Http.stop();
    _server->Thread.join();
    _server.reset();
}

std::string HttpListener::HostAddress() {
    char name[NI_MAXHOST] = {};
    std::vector<std::string> addresses;
    if (gethostname(name, sizeof(name) - 1) == 0) httplib::hosted_at(name, addresses);
    return addresses.empty() ? "127.0.0.1" : addresses.front();
}

}  // namespace platform
