#pragma once

#include <vector>

#include "platform/core/Callback.h"

namespace platform {

/// A list of handlers, called in the order they were added. A raise calls those that were there when it began, so
/// handlers may add, remove, raise again or destroy the event. A handler goes silently with its owner.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        if (!handler) return;
        std::erase_if(_handlers, [](const Handler& each) { return each.OwnerIsGone(); });
        _handlers.push_back(std::move(handler));
    }
    /// `Add(this, &Type::Method)` or `Add(this, lambda)`.
    template <class F>
    void Add(const AnyRef& owner, F function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the latest entry of that handler, if there is one.
    void Remove(const Handler& handler) {
        for (size_t i = _handlers.size(); i-- > 0;) {
            if (_handlers[i] == handler) return void(_handlers.erase(_handlers.begin() + i));
        }
    }
    template <class Method>
    void Remove(const AnyRef& owner, Method method) {
        Remove(Handler(owner, method));
    }
    void RemoveOwnedBy(const AnyRef& owner) {
        std::erase_if(_handlers, [&](const Handler& each) { return each.Owner() == owner; });
    }
    void Clear() { _handlers.clear(); }

    bool Contains(const Handler& handler) const {
        for (const Handler& each : _handlers) {
            if (each == handler) return true;
        }
        return false;
    }
    bool Empty() const {
        for (const Handler& each : _handlers) {
            if (each) return false;
        }
        return true;
    }

    void Raise(Args... args) const {
        if (_handlers.size() == 1) return Handler(_handlers.front())(args...);
        for (const Handler& handler : std::vector<Handler>(_handlers)) handler(args...);
    }

private:
    std::vector<Handler> _handlers;
};

}  // namespace platform
