/*
 * Plays a hero's body and face animations from one trigger name, so that the two match. A
 * coroutine counts the seconds since the last animation and starts a random idle once
 * IdleAnimationDuration is reached. Idles and celebrations alike go through Play, which sets that
 * count back to zero. While the component is enabled, a power upgrade sets off a celebration with
 * a cheer.
 */
#include "hub/carousel/CharacterHubAnimator.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "platform/animation/Animator.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/effects/face/CharacterFaceAnimator.h"
#include "services/audio/SoundManager.h"
#include "services/content/CharacterData.h"

namespace {

constexpr float kCheerVolume = 0.2f;

}  // namespace

void CharacterHubAnimator::OnEnable() {
    Services::ProfileStatsService()->CharacterStats().EventPowerupUpgraded.Add(this,
                                                                               &CharacterHubAnimator::PlayCelebration);
}

void CharacterHubAnimator::Start() {
    Run(RunIdleTimer());
    // The first idle plays at once instead of after a full IdleAnimationDuration.
    Play(ListExtension::Random(IdleAnims), false);
}

void CharacterHubAnimator::OnDisable() {
    if (const auto stats = Services::ProfileStatsService()) {
        stats->CharacterStats().EventPowerupUpgraded.Remove(this, &CharacterHubAnimator::PlayCelebration);
    }
}

void CharacterHubAnimator::PlayCelebration() {
    Play(CelebrateAnim, false);
    Cheer();
}

void CharacterHubAnimator::PlayRandomAnimation() {
    // An index past the last idle stands for the celebration. With three idles, 1 and 2 pick an
    // idle and 3 the celebration, while 0 is left out.
    const size_t index = Random::Range(1, static_cast<int>(IdleAnims.size()) + 1);
    const std::string& trigger = index < IdleAnims.size() ? IdleAnims[index] : CelebrateAnim;
    Play(trigger, MovesEyes(trigger));
    Cheer();
}

void CharacterHubAnimator::ResetTriggers() {
    // An idle trigger that no transition has used yet could otherwise still fire after the newly
    // chosen animation.
    for (const std::string& trigger : IdleAnims) Animator->ResetTrigger(trigger);
}

Routine CharacterHubAnimator::RunIdleTimer() {
    while (true) {
        if (_idleTimer >= IdleAnimationDuration) {
            const std::string trigger = ListExtension::Random(IdleAnims);
            Play(trigger, MovesEyes(trigger));
        }
        co_await NextFrame();
        // Added after the wait, so an animation that started meanwhile has already zeroed the
        // count.
        _idleTimer += Time::Delta();
    }
}

void CharacterHubAnimator::Play(const std::string& trigger, bool resetsPupilLook) {
    ResetTriggers();
    _idleTimer = 0;
    Animator->SetTrigger(trigger);
    CharacterFaceAnimator->PlayAnimation(trigger, /*force=*/true, resetsPupilLook);
}

bool CharacterHubAnimator::MovesEyes(const std::string& trigger) const {
    return std::ranges::count(EyeMoveAnims, trigger) > 0;
}

void CharacterHubAnimator::Cheer() {
    const AssetPtr<CharacterAudioData> audio = _characterData ? _characterData->GetLocalisedAudioData() : nullptr;
    // Without a record, audio data or cheer sounds the hero stays silent, and no random pick is
    // made from an empty list.
    if (!audio || audio->CharacterCheerSounds.empty()) return;
    Services::Sound()->SFXChannel->Play(ListExtension::Random(audio->CharacterCheerSounds), kCheerVolume);
}
