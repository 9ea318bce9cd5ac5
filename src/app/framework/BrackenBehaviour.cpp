/*
 * Joins a component to the shared game state and runs its idle timer and delayed calls. Each
 * delayed call is a routine stored under its callback, so a callback has at most one pending.
 */
#include "app/framework/BrackenBehaviour.h"

#include "app/framework/GameState.h"

namespace Brackenloft {

void BrackenBehaviour::Start() {
    if (!Services::State()) return;
    Services::State()->RegisterBehaviour(this);
    // A component that starts during a pause has missed the pause notice, so it copies the state
    // here.
    _paused = Services::State()->IsPaused();
}

void BrackenBehaviour::OnDisable() {
    if (Services::State()) Services::State()->RemoveBheaviour(this);
}

void BrackenBehaviour::GameService_State_GamePaused() {
    _paused = true;
    GamePaused();
}

void BrackenBehaviour::GameService_State_GameResumed() {
    _paused = false;
    GameResumed();
}

void BrackenBehaviour::UpdateIdle() {
    if (!_canPlayIdle) return ResetIdle();
    if (_idleCounter < _idleTime) {
        _idleCounter += Time::Delta();
        return;
    }
    PlayIdle();
    ResetIdle();
}

void BrackenBehaviour::DelayedCall(Callback<> callback, float delay) {
    if (const RoutineHandle* pending = _runningCoroutines.Find(callback)) pending->Stop();
    _runningCoroutines.Remove(callback);
    // The pending call is already stopped by now, so a zero delay replaces a wait with an
    // immediate call.
    if (delay <= 0) return callback();
    _runningCoroutines[callback] = Run(DelayedCallCoroutine(callback, delay));
}

Routine BrackenBehaviour::DelayedCallCoroutine(Callback<> callback, float delay) {
    while (delay > 0) {
        if (!_paused) delay -= Time::Delta();
        co_await EndOfFrame();
    }
    // Forgotten first, because the callback may delay itself again.
    _runningCoroutines.Remove(callback);
    callback();
}

void BrackenBehaviour::StopAllDelayedCalls() {
    // Empties the map before stopping anything, so the loop walks a list that no longer belongs to
    // the component.
    for (const auto& [callback, routine] : std::exchange(_runningCoroutines, {})) routine.Stop();
}

}  // namespace Brackenloft
