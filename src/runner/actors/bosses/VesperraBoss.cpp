/*
 * Adds a quiet sound to the attack and a face clip to the intro, on top of the base animations;
 * either is skipped when unset.
 */
#include "runner/actors/bosses/VesperraBoss.h"

#include "runner/effects/face/CharacterFaceAnimator.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float kAttackVolume = 0.2f;

}  // namespace

void VesperraBoss::Attack() {
    AnimatedBoss::Attack();
    if (AttackSFX) Services::Sound()->SFXChannel->Play(AttackSFX, kAttackVolume);
}

void VesperraBoss::IntroStarted() {
    AnimatedBoss::IntroStarted();
    if (FaceAnimator) FaceAnimator->PlayAnimation(IntroFaceClip, false, false);
}
