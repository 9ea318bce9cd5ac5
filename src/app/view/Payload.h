#pragma once

#include <any>

#include "app/Game.h"

namespace Brackenloft::Framework::View {

/// What a screen is handed when it shows: a copy of any one record, or nothing.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) {}
    /// Callbacks and flags are left out, so that the request shortcuts can tell them from a payload.
    template <class T>
        requires(std::is_class_v<T> && !std::is_same_v<T, Payload> && !std::is_base_of_v<CallbackIdentity, T> &&
                 !requires { &T::operator(); })
    Payload(T record) : _record(std::move(record)) {}

    explicit operator bool() const { return _record.has_value(); }

    /// The record if it is exactly a `T`, else null.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&_record);
    }
    /// For a screen that must be given a `T`: anything else is logged as an error and read as an empty `T`.
    template <class T>
    T Require() const {
        if (const T* record = As<T>()) return *record;
        Log::Error("A screen was shown without its {}", TypeName<T>());
        return T{};
    }

private:
    std::any _record;
};

}  // namespace Brackenloft::Framework::View
