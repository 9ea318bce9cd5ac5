/*
 * Runs each web request on a thread of its own, and reads any other address as a streaming file on
 * a later frame; Begin makes that choice. Transfers owns the running transfers and looks through
 * them in the Loads phase. A transfer's thread only stores its response and sets a flag; Collect
 * then completes the request with it.
 */
#include "platform/net/Http.h"

#include <httplib.h>

#include <csignal>
#include <list>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr std::string_view kFileScheme = "file://";

/// One request on a thread of its own.
class Transfer {
public:
    Transfer(std::string address, std::optional<Http::Form> form, float timeoutSeconds, float deadlineSeconds)
        : _deadlineSeconds(deadlineSeconds), _thread([=, this] {
              try {
                  _response = Send(address, form, std::chrono::duration<float>(timeoutSeconds));
              } catch (const std::exception& failure) {
                  // An exception that left the thread's function would end the whole program.
                  _response.Error = failure.what();
              }
              // Set last: once this reads true, the thread no longer touches the response, and it
              // can be moved out without the lock.
              _finished = true;
          }) {}

    // The interrupt comes first so that the join need not sit out a time-out. The socket copy is
    // closed after the join, when the thread can no longer replace it.
    ~Transfer() {
        Interrupt();
        _thread.join();
        if (_socket >= 0) close(_socket);
    }

    bool Finished() const { return _finished; }
    HttpResponse TakeResponse() { return std::move(_response); }

    /// Makes the thread's wait fail at once. The client's own `stop` would block while it connects.
    void Interrupt() {
        const std::scoped_lock lock(_mutex);
        _interrupted = true;
        if (_socket >= 0) shutdown(_socket, SHUT_RDWR);
    }

    /// Ends the request with an error once it has run out of time. The time-outs only bound each wait, so a server
    /// that trickles its answer would otherwise hold it for ever.
    void CheckDeadline() const {
        if (Clock::now() < _deadline) return;
        Request.Complete({0, "", fmt::format("No whole answer within {} s", _deadlineSeconds)});
    }

    const HttpRequest Request;

private:
    // Runs on the transfer's thread for each socket the client opens, which can be more than one
    // when it follows a redirect. Shutting down the copy ends the connection for the client's
    // descriptor too, as both refer to the same socket.
    void WatchSocket(int socket) {
        const std::scoped_lock lock(_mutex);
        if (_socket >= 0) close(_socket);
        // A copy stays ours after the client has closed its own.
        _socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
        // An interrupt may have come before this socket existed, and would otherwise be lost.
        if (_interrupted) shutdown(_socket, SHUT_RDWR);
    }

    HttpResponse Send(const std::string& address, const std::optional<Http::Form>& form,
                      std::chrono::duration<float> timeout) {
        const size_t hostEnd = std::min(address.find_first_of("/?", address.find("//") + 2), address.size());
        const std::string path = (address[hostEnd] == '/' ? "" : "/") + address.substr(hostEnd);
        httplib::Client client(address.substr(0, hostEnd));
        if (!client.is_valid()) return {0, "", "Malformed address"};
        client.enable_server_certificate_verification(true);
        client.set_follow_location(true);
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);
        client.set_socket_options([this](int socket) { WatchSocket(socket); });

        httplib::Result result =
            form ? client.Post(path, httplib::Params(form->begin(), form->end())) : client.Get(path);
        if (!result) return {0, "", "Network error: " + httplib::to_string(result.error())};
        // Whole division leaves the first digit: 204 gives 2, 404 gives 4. A failed status keeps
        // its body beside the error.
        const bool success = result->status / 100 == 2;
        return {result->status, std::move(result->body), success ? "" : fmt::format("HTTP {}", result->status)};
    }

    using Clock = std::chrono::steady_clock;

    const float _deadlineSeconds;
    // Computed from the field above, so the two must stay in this order.
    const Clock::time_point _deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(_deadlineSeconds));
    std::mutex _mutex;
    int _socket = -1;
    bool _interrupted = false;
    HttpResponse _response;
    std::atomic<bool> _finished = false;
    // Declared last, so that every field the thread uses is initialised before it starts.
    std::thread _thread;
};

/// Hands the answers of finished transfers to the main thread.
class Transfers : public System {
public:
    Transfers() {
        // A connection that the other side drops is an error, not the end of the program.
        std::signal(SIGPIPE, SIG_IGN);
        Runtime::On(Phase::Loads, {this, &Transfers::Collect});
    }

    HttpRequest Start(std::string address, std::optional<Http::Form> form, float timeoutSeconds,
                      float deadlineSeconds) {
        return _running.emplace_back(std::move(address), std::move(form), timeoutSeconds, deadlineSeconds).Request;
    }

private:
    void Collect() {
        std::list<Transfer> finished;
        for (auto next = _running.begin(); next != _running.end();) {
            // The iterator moves on before the splice, which would carry it over into the other
            // list.
            const auto transfer = next++;
            transfer->CheckDeadline();
            // A request that was aborted or ran out of time is done before its thread is. The
            // transfer stays in the list until the thread has noticed, so that no frame waits for
            // it.
            if (transfer->Request.Done()) transfer->Interrupt();
            if (transfer->Finished()) finished.splice(finished.end(), _running, transfer);
        }
        for (Transfer& transfer : finished) transfer.Request.Complete(transfer.TakeResponse());
    }

    // Each thread holds the address of its transfer, and a list never moves its elements, neither
    // when it grows nor in a splice.
    std::list<Transfer> _running;
};

HttpResponse ReadStreamingFile(std::string_view address) {
    if (address.starts_with(kFileScheme)) address.remove_prefix(kFileScheme.size());
    const Path file = Path(address).lexically_normal();
    // Works on the text of the paths alone: with the folder `/app/s`, the file `/app/s/../x`
    // becomes `/app/x`, whose relative path `../x` is refused.
    const Path inside = file.lexically_relative(Files::StreamingFolder().lexically_normal());
    if (inside.empty() || *inside.begin() == "..") return {0, "", "Not a web address or a streaming file"};
    std::optional<std::string> bytes = Files::Read(file);
    return bytes ? HttpResponse{200, std::move(*bytes), ""} : HttpResponse{404, "", "HTTP 404"};
}

// For a streaming file the form and both time limits go unused, so a Post reads it just as a Get
// does.
HttpRequest Begin(std::string address, std::optional<Http::Form> form, float timeoutSeconds, float deadlineSeconds) {
    if (Http::IsWebAddress(address)) {
        return Runtime::Get<Transfers>().Start(std::move(address), std::move(form), timeoutSeconds, deadlineSeconds);
    }
    const HttpRequest request;
    OnLaterFrame([request, address] { request.Complete(ReadStreamingFile(address)); });
    return request;
}

}  // namespace

HttpRequest Http::Get(std::string address, float timeoutSeconds, float deadlineSeconds) {
    return Begin(std::move(address), std::nullopt, timeoutSeconds, deadlineSeconds);
}

HttpRequest Http::Post(std::string address, Form form, float timeoutSeconds, float deadlineSeconds) {
    return Begin(std::move(address), std::move(form), timeoutSeconds, deadlineSeconds);
}

// Send counts on the `//` that these prefixes guarantee.
bool Http::IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace platform
