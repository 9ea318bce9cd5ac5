#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

/// One request that a listener took, and its answer. Whichever thread holds it fills the answer in and sends it.
struct HttpExchange {
    std::string Method;
    /// Decoded, without the query.
    std::string Path;
    /// The decoded values of the query, and of a posted form.
    std::map<std::string, std::string> Query;
    /// The request's headers, under names in lower case; of a repeated one, the first.
    std::map<std::string, std::string> RequestHeaders;
    /// The address and port that the request was sent to.
    std::string LocalAddress;
    int LocalPort = 0;

    int Status = 200;
    std::string ContentType;
    std::map<std::string, std::string> Headers;
    std::string Body;

    /// Sends the answer, after which it must not be changed.
    void Send() { Sent = true; }
    std::atomic<bool> Sent = false;
};

/// A small HTTP server.
class HttpListener {
public:
    /// Runs on one of the listener's threads. It may keep the exchange and send it later, from any thread.
    using Handler = std::function<void(std::shared_ptr<HttpExchange>)>;

    explicit HttpListener(Handler handler);
    ~HttpListener();

    /// Port 0 picks a free one. False, with a log line, if the address cannot be bound.
    bool Start(const std::string& address, int port);
    /// Answers what is still waiting with 503. It may be started again.
    void Stop();
    bool IsListening() const { return _server != nullptr; }
    int Port() const { return _port; }

    /// The first address that this machine's name resolves to; the loopback address if there is none.
    static std::string HostAddress();

private:
    struct Server;

    Handler _handler;
    std::unique_ptr<Server> _server;
    int _port = 0;
};

}  // namespace platform
