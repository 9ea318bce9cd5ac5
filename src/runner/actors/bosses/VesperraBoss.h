#pragma once

#include "runner/actors/bosses/AnimatedBoss.h"

namespace Brackenloft::Animation {
class CharacterFaceAnimator;
}

/// The parasol, who pulls a face in her intro and is heard when she attacks.
class VesperraBoss final : public AnimatedBoss {
public:
    Ref<CharacterFaceAnimator> FaceAnimator;
    AssetReference AttackSFX;
    std::string IntroFaceClip;

    void IntroStarted() override;

private:
    void Attack() override;

    PLATFORM_COMPONENT(VesperraBoss, AnimatedBoss, (FaceAnimator, AttackSFX, IntroFaceClip))
};
