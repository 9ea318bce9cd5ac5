#pragma once

#include <array>
#include <cstring>
#include <memory>

#include "platform/core/Object.h"

namespace platform {

/// What callbacks of every signature share: an owner and an identity.
class CallbackIdentity {
public:
    const AnyRef& Owner() const { return _owner; }
    bool OwnerIsGone() const { return _owned && !_owner; }
    bool SameAs(const CallbackIdentity& o) const {
        return _owner == o._owner && _method == o._method && _closure == o._closure;
    }

protected:
    AnyRef _owner;
    bool _owned = false;
    std::array<uintptr_t, 2> _method{};
    std::shared_ptr<void> _closure;
};

/// Something to call, which does nothing when it is empty or once its owner is destroyed.
///
///     {this, &Hud::HandleScore}       equal to every other callback of that object and method
///     {this, [this, x] { ... }}       equal only to its copies
///     [x] { ... }                     has no owner, so it must not capture `this`
template <class... Args>
class Callback : public CallbackIdentity {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class C, class R, class... Params>
        requires std::is_invocable_v<R (C::*)(Params...), C*, Args...>
    Callback(const AnyRef& target, R (C::*method)(Params...)) {
        Bind<C>(target, method);
    }
    template <class C, class R, class... Params>
        requires std::is_invocable_v<R (C::*)(Params...) const, C*, Args...>
    Callback(const AnyRef& target, R (C::*method)(Params...) const) {
        Bind<C>(target, method);
    }

    template <class F>
        requires(!std::is_base_of_v<CallbackIdentity, F> && !std::is_member_pointer_v<F> &&
                 std::is_invocable_v<F&, Args...>)
    Callback(F function) {
        void (*destroy)(void*) = [](void* closure) { delete static_cast<F*>(closure); };
        _closure = std::shared_ptr<void>(static_cast<void*>(new F(std::move(function))), destroy);
        _call = [](const Callback& self, Args... args) {
            // The function may overwrite the callback that holds it.
            const std::shared_ptr<void> closure = self._closure;
            (*static_cast<F*>(closure.get()))(std::forward<Args>(args)...);
        };
    }

    template <class F>
        requires(!std::is_base_of_v<CallbackIdentity, F> && !std::is_member_pointer_v<F> &&
                 std::is_invocable_v<F&, Args...>)
    Callback(const AnyRef& owner, F function) : Callback(std::move(function)) {
        _owner = owner;
        _owned = true;
    }

    explicit operator bool() const { return _call && !OwnerIsGone(); }
    bool operator==(const Callback& other) const { return SameAs(other); }

    void operator()(Args... args) const {
        if (*this) _call(*this, std::forward<Args>(args)...);
    }

private:
    template <class C, class Method>
    void Bind(const AnyRef& target, Method method) {
        static_assert(sizeof(method) == sizeof(_method));
        _owner = target;
        _owned = true;
        std::memcpy(&_method, &method, sizeof(method));
        _call = [](const Callback& self, Args... args) {
            Method bound;
            std::memcpy(&bound, &self._method, sizeof(bound));
            (dynamic_cast<C&>(*self._owner.GetObject()).*bound)(std::forward<Args>(args)...);
        };
    }

    void (*_call)(const Callback&, Args...) = nullptr;
};

}  // namespace platform
