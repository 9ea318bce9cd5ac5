/*
 * Limits attacks to one per second of real time, and resets both of the boss's own triggers before
 * setting one, so that a leftover cannot play afterwards.
 */
#include "runner/actors/bosses/AnimatedBoss.h"

#include "platform/animation/Animator.h"

namespace {

constexpr double kSecondsBetweenAttacks = 1;

}  // namespace

void AnimatedBoss::ObstacleSpawned() {
    if (Time::RealNow() - _timeSinceLastAttack <= kSecondsBetweenAttacks) return;
    _timeSinceLastAttack = Time::RealNow();
    Attack();
}

void AnimatedBoss::OnMessage(std::string_view message, std::string_view argument) {
    // Keeps "IntroStarted" working, which the base class handles.
    BossCharacter::OnMessage(message, argument);
    if (message == "Trigger") Trigger(std::string(argument));
}

void AnimatedBoss::Trigger(const std::string& trigger) {
    Animator->ResetTrigger(AttackTrigger);
    Animator->ResetTrigger(IntroTrigger);
    Animator->SetTrigger(trigger);
}
