#pragma once

#include "platform/core/Check.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace platform {

/// Runs `work` on a later frame, after all work queued before it, whatever the time scale. Safe from any thread.
void OnLaterFrame(std::function<void()> work);

/// The result of a load or request that is in flight. Copies share it. Await it, poll it, or give it a continuation.
template <class T>
class Pending {
public:
    /// A result that `work` makes on a later frame; if that throws, an empty one.
    static Pending Later(std::function<T()> work);

    bool Done() const { return _state->Done; }
    /// Empty until it is done.
    const T& Result() const { return _state->Result; }
    float Progress() const { return _state->Progress; }

    /// Calls `done` with the result: at once, if it is there already.
    void Then(Callback<const T&> done) const {
        if (Done()) return done(Result());
        _state->Completed.Add(std::move(done));
    }
    template <class F>
    void Then(const AnyRef& owner, F function) const {
        Then(Callback<const T&>(owner, std::move(function)));
    }

    // For the code that does the work.
    void SetProgress(float progress) const { _state->Progress = progress; }
    void Complete(T result) const {
        const std::shared_ptr<State> state = _state;
        if (std::exchange(state->Done, true)) return;
        state->Result = std::move(result);
        state->Progress = 1;
        std::exchange(state->Completed, {}).Raise(state->Result);
    }

    bool await_ready() const { return Done(); }
    void await_suspend(std::coroutine_handle<> handle) const {
        Then([routine = Routines::Sleep(handle)](const T&) { routine.Wake(); });
    }
    T await_resume() const { return Result(); }

private:
    struct State {
        bool Done = false;
        float Progress = 0;
        T Result{};
        Event<const T&> Completed;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};

template <class T>
Pending<T> Pending<T>::Later(std::function<T()> work) {
    const Pending pending;
    OnLaterFrame([pending, work = std::move(work)] {
        T result{};
        Guarded("a load", [&] { result = work(); });
        pending.Complete(std::move(result));
    });
    return pending;
}

}  // namespace platform
