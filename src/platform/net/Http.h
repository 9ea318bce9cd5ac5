#pragma once

#include <string>

#include "platform/core/OrderedMap.h"
#include "platform/core/Pending.h"

namespace platform {

/// How a request ended.
struct HttpResponse {
    /// 0 if no answer came.
    int Status = 0;
    std::string Body;
    /// Empty only if the whole of a 2xx answer arrived.
    std::string Error;

    bool Ok() const { return Error.empty(); }
};

/// A request in flight: await it, poll it, or give it a continuation. Dropping it leaves it running.
class HttpRequest : public Pending<HttpResponse> {
public:
    /// Ends it at once, with an error.
    void Abort() const { Complete({0, "", "Request aborted"}); }
};

/// Requests that run off the main thread and are answered on it, on a later frame. An address is http(s), or the path
/// of one of the app's own streaming files.
class Http {
public:
    /// How long a server may stay silent.
    static constexpr float kDefaultTimeout = 30;
    /// How long a whole request may take, however steadily a slow server keeps talking.
    static constexpr float kDefaultDeadline = 60;

    using Form = OrderedMap<std::string, std::string>;

    static HttpRequest Get(std::string address, float timeoutSeconds = kDefaultTimeout,
                           float deadlineSeconds = kDefaultDeadline);
    static HttpRequest Post(std::string address, Form form, float timeoutSeconds = kDefaultTimeout,
                            float deadlineSeconds = kDefaultDeadline);

    static bool IsWebAddress(std::string_view address);
};

}  // namespace platform
