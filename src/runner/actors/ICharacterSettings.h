#pragma once

#include "app/Game.h"

/// The movement and collision numbers of a runner.
class ICharacterSettings : public Asset {
public:
    /// The settings to fall back to.
    virtual AssetPtr<ICharacterSettings> Unload() = 0;
    virtual bool CanJump() const = 0;
    virtual bool CanSlide() const = 0;
    virtual float RunSpeed() const = 0;
    virtual float CharacterJumpHeight() const = 0;
    /// These two are time constants in seconds: smaller is faster.
    virtual float CharacterLaneChangeSpeed() const = 0;
    virtual float CharacterJumpSpeed() const = 0;
    /// How much the per-frame fall step grows in a second.
    virtual float FallSpeed() const = 0;
    virtual float CharacterHangTime() const = 0;
    virtual float CharacterSlideTime() const = 0;
    virtual float CharacterFailedLaneChangeTime() const = 0;
    virtual float ExitSlideBuffer() const = 0;
    virtual Vec3 CollisionSize() const = 0;
    virtual Vec3 CollisionCenter() const = 0;
    virtual Vec3 SlideCollisionSize() const = 0;
    virtual Vec3 SlideCollisionCenter() const = 0;
    /// The diameter within which stars are collected.
    virtual float CollectionAreaSize() const = 0;
    virtual float MinDistanceToCompleteLaneChange() const = 0;
    /// Negative: every obstacle is smashed.
    virtual int HitPoints() const = 0;
    virtual float InvincibilityGracePeriod() const = 0;

    PLATFORM_ASSET(ICharacterSettings, Asset, ())
};
