#pragma once

#include "app/Game.h"

/// The templates of the pickups that the track places.
class TrackCollection final : public Asset {
public:
    AssetReference BasicPickup;
    AssetReference Powerup;
    AssetReference SpeedBoost;
    AssetReference SpeedReverse;

    PLATFORM_ASSET(TrackCollection, Asset, (BasicPickup, Powerup, SpeedBoost, SpeedReverse))
};
