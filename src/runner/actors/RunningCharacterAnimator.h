/*
 * Offers one method per move, each tied to a trigger name that can be set per character.
 * DefeatBoss starts a celebration during which the moves are dropped, not queued, until
 * FinishedCelebrate is called. Impact takes a callback that is used up when the animation
 * completes.
 */
#pragma once

#include "app/Game.h"

namespace platform {
class Animator;
class ParticleSystem;
}  // namespace platform

/// Fires the triggers of the runner's animator, holding ordinary moves back while it celebrates.
class RunningCharacterAnimator final : public Component {
public:
    // These names have to match the triggers in the character's animator. A new one also belongs
    // in ClearTriggers and in the PLATFORM_COMPONENT list.
    std::string IdleAnimation = "Idle";
    std::string ImpactAnimation = "Impact";
    std::string RunAnimation = "Run";
    std::string JumpAnimation = "Jump";
    /// Played on landing.
    std::string FallAnimation = "Fall";
    std::string SlideAnimation = "Slide";
    std::string ExitSlideAnimation = "ExitSlide";
    std::string MoveLeftAnimation = "MoveLeft";
    std::string MoveRightAnimation = "MoveRight";
    std::string BossDefeatAnimation = "BossDefeat";
    // Played with a lane change to either side, but not when the change is dropped during a
    // celebration.
    std::vector<Ref<ParticleSystem>> ChangeLanesParticles;

    void Jump() { Play(JumpAnimation); }
    void Fall() { Play(FallAnimation); }
    void Slide() { Play(SlideAnimation); }
    void ExitSlide() { Play(ExitSlideAnimation); }
    void MoveLeft() { ChangeLanes(MoveLeftAnimation); }
    void MoveRight() { ChangeLanes(MoveRightAnimation); }
    void Run() { Play(RunAnimation); }
    void Idle() { Play(IdleAnimation); }
    void DefeatBoss();
    // Only lifts the block; the next move has to be requested anew.
    void FinishedCelebrate() { _playingCelebrateAnimation = false; }

    // Replaces a callback that is still waiting, which is then not called.
    void Impact(Callback<> completeCallback);
    void ChangeImpactCallback(Callback<> completeCallback);
    // True from Impact until ImpactComplete, provided that a callback was given.
    bool HasImpactCallback() const { return static_cast<bool>(_impactCompleteCallback); }
    void ImpactComplete();

    void Pause();
    void Resume();
    void ClearTriggers();
    /// Clears the moves' triggers first.
    void SetTrigger(const std::string& name);
    // Bools, blends and layer weights keep their values when triggers are cleared, and are set
    // during a celebration too.
    void SetBool(const std::string& name, bool value);
    void SetBlend(const std::string& name, float value);
    void SetLayerWeight(const std::string& layerName, float weight);

private:
    void OnCreate() override;
    void Play(const std::string& trigger);
    void ChangeLanes(const std::string& trigger);

    Ref<Animator> _animator;
    Callback<> _impactCompleteCallback;
    bool _playingCelebrateAnimation = false;

    PLATFORM_COMPONENT(RunningCharacterAnimator, Component,
                       (IdleAnimation, ImpactAnimation, RunAnimation, JumpAnimation, FallAnimation, SlideAnimation,
                        ExitSlideAnimation, MoveLeftAnimation, MoveRightAnimation, BossDefeatAnimation,
                        ChangeLanesParticles))
};
