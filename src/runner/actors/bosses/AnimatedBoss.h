#pragma once

#include "runner/actors/bosses/BossCharacter.h"

namespace platform {
class Animator;
}

/// A boss that acts its intro and its attacks out through an animator, attacking at most once a second.
class AnimatedBoss : public BossCharacter {
public:
    Ref<platform::Animator> Animator;
    std::string AttackTrigger = "Attack";
    std::string IntroTrigger = "Intro";

    void ObstacleSpawned() override;
    void IntroStarted() override { Trigger(IntroTrigger); }

protected:
    virtual void Attack() { Trigger(AttackTrigger); }

private:
    /// A cut-scene may send "Trigger" with the name of one.
    void OnMessage(std::string_view message, std::string_view argument) override;
    void Trigger(const std::string& trigger);

    /// The real time of the last attack.
    double _timeSinceLastAttack = 0;

    PLATFORM_COMPONENT(AnimatedBoss, BossCharacter, (Animator, AttackTrigger, IntroTrigger))
};

/// The teapot.
class GrizmoldBoss final : public AnimatedBoss {
    PLATFORM_COMPONENT(GrizmoldBoss, AnimatedBoss, ())
};

/// The dust sheet.
class DuskraithBoss final : public AnimatedBoss {
    PLATFORM_COMPONENT(DuskraithBoss, AnimatedBoss, ())
};
