/*
 * Holds the tunable numbers and hands them out through getters, some of them adjusted for speed.
 * `_speedModifier` is authored and `_speedMultiplier` is set during play; their product raises the
 * run speed and divides the times that go through AtSpeed. The getters read this asset's own
 * fields and never those of the settings kept by Overwrite.
 */
#pragma once

#include "runner/actors/ICharacterSettings.h"

/// The authored settings of a hero, a vehicle or a superpower. A superpower's replace all of the hero's while it lasts.
class CharacterSettings : public ICharacterSettings {
public:
    // Returns this asset, so that the caller can put the result where the old settings were.
    AssetPtr<CharacterSettings> Overwrite(AssetPtr<ICharacterSettings> settings);
    AssetPtr<ICharacterSettings> Unload() final;
    bool IsOverwritten() const { return _overwritten; }
    // Replaces the previous boost and does not stack: 1.5 followed by 2 gives 2, and 1 ends the
    // boost.
    void BoostSpeed(float speedMultiplier) { _speedMultiplier = speedMultiplier; }

    bool CanJump() const override { return _canJump; }
    bool CanSlide() const override { return _canSlide; }
    // With the defaults 12 * 0.75 * 1 = 9; a boost of 1.5 makes it 13.5.
    float RunSpeed() const override { return _runSpeed * _speedModifier * _speedMultiplier; }
    float CharacterFailedLaneChangeTime() const override { return _characterFailedLaneChangeTime; }
    // With the defaults 0.3 / 0.75 = 0.4 seconds, in which a run at 9 covers 3.6. Boosted by 1.5
    // it is about 0.27 seconds at 13.5, again 3.6. Neither speed factor may be 0.
    float CharacterHangTime() const override { return AtSpeed(_characterHangTime); }
    float CharacterJumpHeight() const override { return _characterJumpHeight; }
    virtual float CharacterFlyHeight() const { return _characterFlyHeight; }
    // A time constant, so dividing it by the speed makes the rise quicker.
    float CharacterJumpSpeed() const override { return AtSpeed(_characterJumpSpeed); }
    virtual float CharacterJumpToFlyingSpeed() const { return AtSpeed(_characterJumpToFlySpeed); }
    // Not adjusted for speed, unlike the jump's time constant.
    float CharacterLaneChangeSpeed() const override { return _characterLaneChangeSpeed; }
    float CharacterSlideTime() const override { return AtSpeed(_characterSlideTime); }
    float CollectionAreaSize() const override { return _collectionAreaSize; }
    /// The diameter within which everything but stars is collected.
    virtual float DefaultCollectionAreaSize() const { return _defaultCollectionAreaSize; }
    Vec3 CollisionCenter() const override { return _collisionCenter; }
    Vec3 CollisionSize() const override { return _collisionSize; }
    // Plain seconds, the same at any run speed.
    float ExitSlideBuffer() const override { return _exitSlideBuffer; }
    float FallSpeed() const override { return _fallSpeed; }
    float MinDistanceToCompleteLaneChange() const override { return _minDistanceToCompleteLaneChange; }
    Vec3 SlideCollisionCenter() const override { return _slideCollisionCenter; }
    Vec3 SlideCollisionSize() const override { return _slideCollisionSize; }
    int HitPoints() const override { return _hp; }
    /// Obstacles are passed through, neither hit nor smashed.
    virtual bool IsInvincible() const { return _invincible; }
    float InvincibilityGracePeriod() const override { return _invincibilityGracePeriod; }

private:
    /// Timed moves shorten as the run gets faster, so they cover the same ground.
    float AtSpeed(float seconds) const { return seconds / _speedModifier / _speedMultiplier; }

    bool _canJump = true;
    bool _canSlide = true;
    float _runSpeed = 12;
    float _speedModifier = 0.75f;
    float _characterJumpHeight = 2.5f;
    // Measured from local height 0, whereas the jump height counts from where the jump began.
    float _characterFlyHeight = 9;
    float _characterLaneChangeSpeed = 0.15f;
    float _characterJumpSpeed = 0.08f;
    float _characterJumpToFlySpeed = 0.08f;
    float _fallSpeed = 0.8f;
    float _characterHangTime = 0.3f;
    // Before the speed adjustment: with the default modifier a slide lasts 0.8 seconds.
    float _characterSlideTime = 0.6f;
    float _characterFailedLaneChangeTime = 0.12f;
    float _exitSlideBuffer = 0.6f;
    Vec3 _collisionSize{0.8f, 0.8f, 0.8f};
    Vec3 _collisionCenter{0, 1.5f, 1};
    // Half the standing box in each direction, with its centre 1 lower.
    Vec3 _slideCollisionSize{0.4f, 0.4f, 0.4f};
    Vec3 _slideCollisionCenter{0, 0.5f, 1};
    float _collectionAreaSize = 3;
    float _defaultCollectionAreaSize = 3;
    float _minDistanceToCompleteLaneChange = 0.5f;
    int _hp = 1;
    float _invincibilityGracePeriod = 1;
    bool _invincible = false;

    /// The settings that these stand in front of.
    AssetPtr<ICharacterSettings> characterSettings;
    // Together with the kept settings and the boost this is state of the run, and is left out of
    // the PLATFORM_ASSET list.
    bool _overwritten = false;
    float _speedMultiplier = 1;

    // An authored field has to be named here as well as declared above.
    PLATFORM_ASSET(CharacterSettings, ICharacterSettings,
                   (_canJump, _canSlide, _runSpeed, _speedModifier, _characterJumpHeight, _characterFlyHeight,
                    _characterLaneChangeSpeed, _characterJumpSpeed, _characterJumpToFlySpeed, _fallSpeed,
                    _characterHangTime, _characterSlideTime, _characterFailedLaneChangeTime, _exitSlideBuffer,
                    _collisionSize, _collisionCenter, _slideCollisionSize, _slideCollisionCenter, _collectionAreaSize,
                    _defaultCollectionAreaSize, _minDistanceToCompleteLaneChange, _hp, _invincibilityGracePeriod,
                    _invincible))
};
