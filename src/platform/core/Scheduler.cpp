/*
 * Starts coroutines, parks them at their waits and resumes them once these are due. A wait reaches
 * `Park`, which notes on the current routine where it goes on and what it waits for; `ResumeDue`
 * tests that on later calls, while `Wake` resumes a sleeping routine directly. Stopping only sets
 * a flag, so a routine can be stopped while it runs, and its coroutine stays in memory until
 * `Sweep`.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/Check.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Summed frame times can fall a hair short of a deadline, which would cost another frame.
constexpr double kRoundingSlack = 1e-4;

Scheduler& Instance() {
    return Runtime::Get<Scheduler>();
}

std::string Describe(const RoutineState& state) {
    return "a routine of " + std::string(state.Owner ? state.Owner.GetObject()->GetTypeInfo().Name : "a lost owner");
}

// Catching here ends a failed routine with a log entry instead of leaving the error unread in the
// task. `Stopped` is set either way, which lets `Sweep` collect it.
Routine RunToEnd(RoutineState* state, Routine routine) {
    try {
        co_await routine;
    } catch (...) {
        LogCurrentException(Describe(*state));
    }
    state->Stopped = true;
}

Routine CallLater(float seconds, Callback<> callback) {
    co_await Seconds(seconds);
    callback();
}

bool IsDue(RoutineState& state, bool endOfFrame) {
    if (state.Waiting.What == Wait::Kind::EndOfFrame) return endOfFrame;
    // A routine that parked in this frame waits for a later one, so even `Seconds(0)` takes a
    // frame. End-of-frame waits skip this test and can end in the frame they began.
    if (endOfFrame || state.ParkedOnFrame == Time::Frame()) return false;
    switch (state.Waiting.What) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::Seconds: return Time::Now() + kRoundingSlack >= state.Deadline;
        case Wait::Kind::RealSeconds: return Time::RealNow() + kRoundingSlack >= state.Deadline;
        case Wait::Kind::Condition: try { return state.Waiting.Condition();
            } catch (...) {
                LogCurrentException(Describe(state));
                state.Stopped = true;
                return false;
            }
        default: return false;
    }
}

}  // namespace

RoutineHandle Scheduler::Start(std::shared_ptr<RoutineState> state, Routine routine) {
    // `await_suspend` only returns the wrapper's handle here; nothing runs until `Resume`.
    state->Parked = state->Body.emplace(RunToEnd(state.get(), std::move(routine))).await_suspend(std::noop_coroutine());
    _routines.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

void Scheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    if (!state->Alive() || !state->Parked) return;
    // A running routine may start or wake another, so the outer one is put back afterwards.
    std::shared_ptr<RoutineState> outer = std::exchange(_current, state);
    // Cleared before resuming, since the routine may park again while it runs.
    std::exchange(state->Parked, nullptr).resume();
    _current = std::move(outer);
}

void Scheduler::ResumeDue(bool endOfFrame) {
    // Routines that start meanwhile have had their turn.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        // A copy, as a routine started meanwhile can reallocate the list.
        const std::shared_ptr<RoutineState> state = _routines[i];
        if (state->Alive() && IsDue(*state, endOfFrame)) Resume(state);
    }
}

void Scheduler::Sweep() {
    // The destructors of a coroutine's locals may start routines, so the ended ones die outside the list.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : _routines) {
        if (!state->Alive()) ended.push_back(std::move(state));
    }
    std::erase(_routines, nullptr);
}

void Scheduler::Park(std::coroutine_handle<> handle, Wait wait) {
    Check(_current != nullptr, "Only a running routine can wait");
    _current->Parked = handle;
    _current->ParkedOnFrame = Time::Frame();
    _current->Deadline = (wait.What == Wait::Kind::Seconds ? Time::Now() : Time::RealNow()) + wait.Duration;
    _current->Waiting = std::move(wait);
}

void Wait::await_suspend(std::coroutine_handle<> handle) {
    Instance().Park(handle, *this);
}

bool RoutineHandle::Running() const {
    const auto state = _state.lock();
    return state && state->Alive();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->Stopped = true;
}

void RoutineHandle::Wake() const {
    const auto state = _state.lock();
    // A handle from an earlier sleep does nothing if the routine now waits for something else.
    if (state && state->Waiting.What == Wait::Kind::Woken) Instance().Resume(state);
}

RoutineHandle Routines::Start(const AnyRef& owner, Routine routine, bool endsOnDeactivation) {
    return Instance().Start(std::make_shared<RoutineState>(RoutineState{owner, endsOnDeactivation}),
                            std::move(routine));
}

void Routines::Deactivated(const AnyRef& owner) {
    Instance().StopIf([&](const RoutineState& state) { return state.EndsOnDeactivation && state.Owner == owner; });
}

void Routines::CallAfter(float seconds, Callback<> callback) {
    // The callback watches its own owner, and need not have one.
    auto state = std::make_shared<RoutineState>(RoutineState{.Owner = &Instance(), .Call = callback});
    // Without an owner the state would not count as alive, so the scheduler stands in for a
    // missing one.
    if (callback.Owner().WasSet()) state->Owner = callback.Owner();
    Instance().Start(std::move(state), CallLater(seconds, std::move(callback)));
}

void Routines::CancelCall(const Callback<>& callback) {
    Instance().StopIf([&](const RoutineState& state) { return state.Call && *state.Call == callback; });
}

AnyRef Routines::CurrentOwner() {
    return Instance().Current() ? Instance().Current()->Owner : AnyRef();
}

RoutineHandle Routines::Sleep(std::coroutine_handle<> handle) {
    Instance().Park(handle, {Wait::Kind::Woken});
    return RoutineHandle(Instance().Current());
}

}  // namespace platform
