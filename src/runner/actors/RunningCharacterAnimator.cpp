/*
 * Turns moves into animator triggers, clearing the known ones before each new one so that no stale
 * move plays later. Ordinary moves pass through Play or ChangeLanes, which drop them during a
 * celebration; Impact and direct calls to SetTrigger are not held back. The impact callback waits
 * here until the AnimatorImpact hook reports the end of the animation.
 */
#include "runner/actors/RunningCharacterAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "runner/cutscenes/AnimatorImpact.h"

void RunningCharacterAnimator::OnCreate() {
    _animator = Get<Animator>();
    const Ref<AnimatorImpact> hook = _animator->GetHook<AnimatorImpact>();
    if (!hook) return Log::Error("The animator of {} has no AnimatorImpact hook", GetNode().FullPath());
    // Without this link the end of the animation would not reach the waiting callback.
    hook->AnimationComplete = {this, &RunningCharacterAnimator::ImpactComplete};
}

void RunningCharacterAnimator::Play(const std::string& trigger) {
    if (!_playingCelebrateAnimation) SetTrigger(trigger);
}

void RunningCharacterAnimator::ChangeLanes(const std::string& trigger) {
    if (_playingCelebrateAnimation) return;
    SetTrigger(trigger);
    for (const Ref<ParticleSystem>& particles : ChangeLanesParticles) particles->Play();
}

void RunningCharacterAnimator::DefeatBoss() {
    _playingCelebrateAnimation = true;
    // Goes straight to SetTrigger, as Play would refuse it now that the flag is set.
    SetTrigger(BossDefeatAnimation);
}

void RunningCharacterAnimator::Impact(Callback<> completeCallback) {
    _impactCompleteCallback = std::move(completeCallback);
    SetTrigger(ImpactAnimation);
}

void RunningCharacterAnimator::ChangeImpactCallback(Callback<> completeCallback) {
    Log::Info("Changing Impact Callback");
    // Swaps what happens at the end without starting the impact animation again.
    _impactCompleteCallback = std::move(completeCallback);
}

void RunningCharacterAnimator::ImpactComplete() {
    Log::Info("ImpactComplete ");
    // Empties the member before the call, so that the callback can start another impact and its
    // new callback is not wiped afterwards.
    std::exchange(_impactCompleteCallback, {})();
}

void RunningCharacterAnimator::Pause() {
    _animator->Speed = 0;
}

void RunningCharacterAnimator::Resume() {
    // Sets normal speed, not the speed that was in force before Pause.
    _animator->Speed = 1;
}

void RunningCharacterAnimator::ClearTriggers() {
    for (const std::string* trigger : {&IdleAnimation, &ImpactAnimation, &RunAnimation, &JumpAnimation, &FallAnimation, &SlideAnimation,
          &ExitSlideAnimation, &MoveRightAnimation, &MoveLeftAnimation, &BossDefeatAnimation}) {
        _animator->ResetTrigger(*trigger);
    }
}

void RunningCharacterAnimator::SetTrigger(const std::string& name) {
    // The name may be one that ClearTriggers does not list, so it is reset separately.
    _animator->ResetTrigger(name);
    ClearTriggers();
    _animator->SetTrigger(name);
}

void RunningCharacterAnimator::SetBool(const std::string& name, bool value) {
    _animator->SetBool(name, value);
}

void RunningCharacterAnimator::SetBlend(const std::string& name, float value) {
    _animator->SetFloat(name, value);
}

void RunningCharacterAnimator::SetLayerWeight(const std::string& layerName, float weight) {
    _animator->SetLayerWeight(layerName, weight);
}
