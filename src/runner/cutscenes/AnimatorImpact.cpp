/*
 * Logs each state exit, noting whether a callback is set, then calls it.
 */
#include "runner/cutscenes/AnimatorImpact.h"

void AnimatorImpact::OnStateExit() {
    Log::Info("ANIMATION STATE EXIT! {}", AnimationComplete ? "AnimationComplete" : "");
    AnimationComplete();
}
