#pragma once

#include "app/Game.h"

/// The tuning of a run that does not depend on the hero. A range is a minimum in x and a maximum in y.
class IGameSettings : public Asset {
public:
    /// The settings to use once these are dropped.
    virtual AssetPtr<IGameSettings> Unload() = 0;
    virtual int RunSpeed() const = 0;
    virtual int TileSize() const = 0;
    virtual int Lanes() const = 0;
    virtual const std::string& Obstacle() const = 0;
    virtual const std::string& Ramp() const = 0;
    virtual const std::string& Pickup() const = 0;
    virtual float TilesToSpawnBeforeStart() const = 0;
    virtual float SuperpowerCollectablesNeeded() const = 0;
    virtual float BossSuperpowerCollectablesNeeded() const = 0;
    virtual int RespawnBaseCost() const = 0;
    virtual Vec2 DistanceBeforeNewTrackEvent() const = 0;
    virtual Vec2 DistanceBeforeTrackEventEnds() const = 0;
    virtual Vec2 DistanceBeforeIncreasingDifficulty(int level) const = 0;
    virtual Vec2 DistanceBeforePlacingPowerup() const = 0;
    virtual Vec2 DistanceBeforePlacingBossPowerup() const = 0;

    PLATFORM_ASSET(IGameSettings, Asset, ())
};
