#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/Callback.h"

namespace platform {

/// The part of a task's promise that does not depend on its result.
struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> Caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return Caller; }
    };

    std::coroutine_handle<> Caller = std::noop_coroutine();
    std::exception_ptr Error;

    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, Caller}; }
    void unhandled_exception() { Error = std::current_exception(); }
};

template <class T>
struct TaskResult : TaskPromiseBase {
    std::optional<T> Value;
    void return_value(T value) { Value.emplace(std::move(value)); }
    T Take() { return std::move(*Value); }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() const {}
    void Take() const {}
};

/// A coroutine with a result. It does nothing until it is awaited by another, or handed to `Run` or `RunTask`.
/// Take its parameters by value, and never make a capturing lambda one.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Task() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _handle.promise().Caller = caller;
        return _handle;
    }
    T await_resume() {
        if (_handle.promise().Error) std::rethrow_exception(_handle.promise().Error);
        return _handle.promise().Take();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Routine = Task<>;

struct RoutineState;

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;
    /// Resumes, at once, a routine that `Routines::Sleep` suspended.
    void Wake() const;

private:
    std::weak_ptr<RoutineState> _state;
};

/// Something a routine waits for with `co_await`.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Condition, Woken };

    Kind What = Kind::NextFrame;
    float Duration = 0;
    std::function<bool()> Condition;

    bool await_ready() const { return What == Kind::Condition && Condition(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const {}
};

[[nodiscard]] inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After the frame is drawn.
[[nodiscard]] inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Game time, and at least a frame.
[[nodiscard]] inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
[[nodiscard]] inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Tested at once, then every frame.
[[nodiscard]] inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// Starts and stops routines and delayed calls. Components have shortcuts: `Run`, `RunTask`, `CallAfter`.
class Routines {
public:
    /// Runs `routine` at once to its first wait. It ends with `owner`, and if asked, when `Deactivated` names that.
    static RoutineHandle Start(const AnyRef& owner, Routine routine, bool endsOnDeactivation = false);
    static void Deactivated(const AnyRef& owner);

    /// Calls `callback` after `seconds` of game time, unless it is cancelled or its owner is destroyed.
    static void CallAfter(float seconds, Callback<> callback);
    static void CancelCall(const Callback<>& callback);

    /// The owner of the routine that is running now, if one is.
    static AnyRef CurrentOwner();
    /// For awaitables: parks the running routine at `handle` until the result is woken.
    static RoutineHandle Sleep(std::coroutine_handle<> handle);

    /// Awaits `task` and hands its result to `done`.
    template <class T>
    static Routine Then(Task<T> task, std::type_identity_t<Callback<T>> done) {
        done(co_await task);
    }
};

}  // namespace platform
