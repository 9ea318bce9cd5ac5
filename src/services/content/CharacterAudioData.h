#pragma once

#include "app/Game.h"

/// The sounds of a hero or a vehicle: a list to pick from for each thing that happens to it.
class CharacterAudioData : public Asset {
public:
    std::vector<AssetReference> JumpSounds;
    std::vector<AssetReference> LandSounds;
    std::vector<AssetReference> PowerupStartedSounds;
    std::vector<AssetReference> HitObjectSounds;
    std::vector<AssetReference> ChangeLaneSounds;
    std::vector<AssetReference> SlideSounds;
    std::vector<AssetReference> CharacterCheerSounds;
    std::vector<AssetReference> VehicleFlyIntro;
    std::vector<AssetReference> VehicleIdle;

    /// Copies the first six lists; the cheers and the vehicle's lists stay.
    void Clone(const CharacterAudioData& characterAudioData);

    PLATFORM_ASSET(CharacterAudioData, Asset, (JumpSounds, LandSounds, PowerupStartedSounds, HitObjectSounds, ChangeLaneSounds, SlideSounds, CharacterCheerSounds, VehicleFlyIntro, VehicleIdle))
};
