#pragma once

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
