#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/Platform.h"
#include "platform/net/HttpListener.h"

/// Serves a folder over HTTP on the loopback address.
class FolderServer {
public:
    using Tamper = std::function<void(platform::HttpExchange&)>;

    /// `tamper` may spoil each answer before it is sent.
    explicit FolderServer(platform::Path folder, Tamper tamper = {})
        : _listener([=, this](std::shared_ptr<platform::HttpExchange> exchange) {
              const auto bytes = platform::Files::Read(folder / exchange->Path.substr(1));
              exchange->Status = bytes ? 200 : 404;
              exchange->Body = bytes.value_or("");
              if (tamper) tamper(*exchange);
              ++Requests;
              exchange->Send();
          }) {
        _listener.Start("127.0.0.1", 0);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", _listener.Port()); }

    std::atomic<int> Requests = 0;

private:
    platform::HttpListener _listener;
};

/// A server on the loopback address that writes its answers by hand, one connection at a time.
class RawServer {
public:
    /// Writes the answer to a connection whose request has been read; returns soon once `stop` is requested.
    using Answer = std::function<void(int connection, std::stop_token stop)>;

    explicit RawServer(Answer answer) {
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t length = sizeof(address);
        const bool listening = _socket >= 0 && bind(_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                               listen(_socket, 8) == 0 &&
                               getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (!listening) close(_socket);
        // A server that cannot listen refuses every request, which fails as a spoilt answer does: its tests would pass.
        platform::Check(listening, "a raw server could not listen on the loopback address");
        _port = ntohs(address.sin_port);
        _thread = std::jthread([this, answer = std::move(answer)](std::stop_token stop) {
            for (int client; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
                char request[4096];
                recv(client, request, sizeof(request), 0);
                answer(client, stop);
            }
        });
    }
    ~RawServer() {
        _thread.request_stop();
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
    }
    RawServer(const RawServer&) = delete;

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", _port); }

private:
    const int _socket = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::jthread _thread;
};

/// Answers every request with the start of a body, and hangs up before the rest.
class HangUpServer : public RawServer {
public:
    HangUpServer()
        : RawServer([](int connection, std::stop_token) {
              constexpr std::string_view kHalf = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf";
              send(connection, kHalf.data(), kHalf.size(), MSG_NOSIGNAL);
          }) {}
};

/// Answers every request with a body that comes a byte at a time and never ends, so that no read ever waits long.
class TrickleServer : public RawServer {
public:
    static constexpr auto kEveryByte = std::chrono::milliseconds(200);

    TrickleServer()
        : RawServer([](int connection, std::stop_token stop) {
              constexpr std::string_view kStart = "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n";
              bool open = send(connection, kStart.data(), kStart.size(), MSG_NOSIGNAL) > 0;
              while (open && !stop.stop_requested()) {
                  std::this_thread::sleep_for(kEveryByte);
                  open = send(connection, "x", 1, MSG_NOSIGNAL) > 0;
              }
          }) {}
};

/// Steps the runtime while another thread works. False if `done` does not come true within twenty real seconds.
inline bool StepUntilAnswered(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        platform::Runtime::Step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

/// The result of a request, once it is there.
template <class T>
T Answer(const platform::Pending<T>& pending) {
    platform::Check(StepUntilAnswered([&] { return pending.Done(); }), "a request was never answered");
    return pending.Result();
}
