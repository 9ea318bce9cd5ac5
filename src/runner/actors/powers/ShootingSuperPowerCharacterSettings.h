#pragma once

#include "runner/actors/CharacterSettings.h"

/// The settings of a superpower that fires things ahead.
class ShootingSuperPowerCharacterSettings final : public CharacterSettings {
public:
    float TimeBetweenFiringItems = 0.2f;
    float DistanceToFireItem = 6;
    AssetReference FireablePrefab;
    /// The seconds that the flight out takes, and the way back.
    float FirableItemSpeed = 0.1f;
    float DelayBeforeFiring = 0;
    std::vector<AssetReference> FirableItemFiredSFX;
    std::string AnimationToPlayWhenFiring;
    bool ReturnToActor = false;

    PLATFORM_ASSET(ShootingSuperPowerCharacterSettings, CharacterSettings,
                   (TimeBetweenFiringItems, DistanceToFireItem, FireablePrefab, FirableItemSpeed, DelayBeforeFiring,
                    FirableItemFiredSFX, AnimationToPlayWhenFiring, ReturnToActor))
};
