#pragma once

#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"

namespace platform {

/// One started routine and what it waits for.
struct RoutineState {
    AnyRef Owner;
    bool EndsOnDeactivation = false;
    bool Stopped = false;
    /// Set for a delayed call.
    std::optional<Callback<>> Call;
    std::optional<Routine> Body;

    /// The innermost coroutine, where it goes on.
    std::coroutine_handle<> Parked;
    Wait Waiting;
    int64_t ParkedOnFrame = 0;
    double Deadline = 0;

    bool Alive() const { return !Stopped && Owner; }
};

/// Keeps the routines and resumes them in the order they were started.
class Scheduler : public System {
public:
    RoutineHandle Start(std::shared_ptr<RoutineState> state, Routine routine);
    void Resume(const std::shared_ptr<RoutineState>& state);
    void ResumeDue(bool endOfFrame);
    /// Destroys the coroutines of the routines that have ended. Not while one runs.
    void Sweep();
    void Park(std::coroutine_handle<> handle, Wait wait);

    template <class Predicate>
    void StopIf(Predicate matches) {
        for (const auto& state : _routines) state->Stopped |= matches(*state);
    }
    const std::shared_ptr<RoutineState>& Current() const { return _current; }

private:
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::shared_ptr<RoutineState> _current;
};

}  // namespace platform
