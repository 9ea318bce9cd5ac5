#pragma once

#include "app/Game.h"

namespace platform {
class Animator;
}
class CharacterData;
namespace Brackenloft::Animation {
class CharacterFaceAnimator;
}

/// Keeps a hero lively in the hub and the hideout: idles every few seconds, and celebrates an upgrade.
class CharacterHubAnimator : public Component {
public:
    Ref<platform::Animator> Animator;
    Ref<::CharacterFaceAnimator> CharacterFaceAnimator;
    float IdleAnimationDuration = 4;
    std::string CelebrateAnim;
    std::vector<std::string> IdleAnims;
    /// The triggers whose face animation resets the pupils' look.
    std::vector<std::string> EyeMoveAnims;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Without a record the hero does not cheer.
    void SetCharacterData(AssetPtr<CharacterData> data) { _characterData = std::move(data); }
    void PlayCelebration();
    /// Anything but the first, plainest idle.
    void PlayRandomAnimation();
    void ResetTriggers();

private:
    Routine RunIdleTimer();
    void Play(const std::string& trigger, bool resetsPupilLook);
    bool MovesEyes(const std::string& trigger) const;
    void Cheer();

    float _idleTimer = 0;
    AssetPtr<CharacterData> _characterData;

    PLATFORM_COMPONENT(CharacterHubAnimator, Component,
                       (Animator, CharacterFaceAnimator, IdleAnimationDuration, CelebrateAnim, IdleAnims, EyeMoveAnims))
};
