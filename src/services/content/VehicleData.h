/*
 * Describes one vehicle as plain data: its templates, transitions, camera placing, track layer and
 * sounds.
 */
#pragma once

#include "services/content/AssetData.h"
#include "services/content/CharacterAudioData.h"
#include "services/content/TrackLayers.h"

namespace platform {
class Sequence;
}

/// The record of a vehicle.
class VehicleData : public AssetData {
public:
    // Stays None unless the data names a character.
    GameCharacter LinkedToCharacter = GameCharacter::None;
    // A reference carries a key to load the asset by, while the AssetPtr fields point at the asset
    // itself.
    AssetReference Vehicle;
    AssetReference VehiclePickup;
    AssetPtr<Sequence> TransitionIntro;
    AssetPtr<Sequence> TransitionOutro;
    float VehicleCameraDistance = 0;
    float VehicleCameraHeightOffset = 0;
    // The row of tiles the vehicle belongs to, Ground unless the data says otherwise.
    TrackLayers TrackLayer = TrackLayers::Ground;
    AssetPtr<CharacterAudioData> VehicleAudio;
    std::string VehicleNameKey;

    ::AssetType AssetType() const override { return ::AssetType::Vehicle; }

    PLATFORM_ASSET(VehicleData, AssetData,
                   (LinkedToCharacter, Vehicle, VehiclePickup, TransitionIntro, TransitionOutro, VehicleCameraDistance,
                    VehicleCameraHeightOffset, TrackLayer, VehicleAudio, VehicleNameKey))
};
