#pragma once

#include "app/framework/InputTracker.h"
#include "app/startup/Services.h"

namespace Brackenloft {

/// A component that `GameState` ticks, pauses and hands the current touch to. It joins once, when it starts, so an
/// override of `Start` or `OnDisable` must call the base; once disabled it has left for good.
class BrackenBehaviour : public Component {
public:
    virtual void HandleInputUp(const TrackerPtr& /*tracker*/) { _inputDown = false; }
    virtual void HandleInputDown(const TrackerPtr& /*tracker*/) { _inputDown = true; }
    void Start() override;
    void OnDisable() override;
    virtual void GamePaused() {}
    virtual void GameResumed() {}
    virtual void UpdateLoop() { UpdateIdle(); }
    virtual void FixedUpdateLoop() {}

    void GameService_State_GamePaused();
    void GameService_State_GameResumed();

    /// Calls back after `delay` seconds of unpaused game time, at once if that is not positive. It replaces a pending
    /// call of the same callback, and ends if the node is deactivated.
    void DelayedCall(Callback<> callback, float delay);
    /// `DelayedCall(&Type::Method, 2)`.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void DelayedCall(Method method, float delay) {
        DelayedCall({this, method}, delay);
    }
    void StopAllDelayedCalls();

protected:
    virtual void UpdateIdle();
    virtual void ResetIdle() { _idleCounter = 0; }
    virtual void PlayIdle() {}

    template <class Sound>
    static int RandomiseIndex(const std::vector<Sound>& sounds) {
        return Random::Range(0, static_cast<int>(sounds.size()));
    }
    /// Moves `index` on, round to the start, and gives the sound there.
    template <class Sound>
    static Sound GetNextIdleSounds(const std::vector<Sound>& sounds, int& index) {
        if (++index >= static_cast<int>(sounds.size())) index = 0;
        return sounds.at(index);
    }

    bool _paused = false;
    float _idleCounter = 0;
    float _idleTime = 15;
    bool _canPlayIdle = false;
    bool _inputDown = false;
    TrackerPtr _currentTracker;

private:
    friend class Framework::GameState;

    Routine DelayedCallCoroutine(Callback<> callback, float delay);

    OrderedMap<Callback<>, RoutineHandle> _runningCoroutines;

    PLATFORM_COMPONENT(BrackenBehaviour, Component, ())
};

}  // namespace Brackenloft
