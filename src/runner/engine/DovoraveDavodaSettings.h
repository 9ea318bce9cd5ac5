/*
 * Holds the base values of a run as authored fields with defaults, and serves them through the
 * getters of IGameSettings. OnLoaded reports a difficulty list that is too short, but the object
 * stays usable, because the lookup by level has a fallback. It wraps no other settings, so it is
 * where a chain of wrappers ends.
 */
#pragma once

#include "runner/engine/IGameSettings.h"

/// The authored settings that every run loads.
class DovoraveDavodaSettings final : public IGameSettings {
public:
    static constexpr const char* kKey = "DovoraveDavodaSettings";
    // The least number of ranges that OnLoaded accepts without an error, for levels 0 to 2. The
    // lookup goes by the list's real size, so further ranges work too.
    static constexpr int kDifficultyLevels = 3;

    int RunningSpeed = 12;
    int TrackTileSize = 3;
    int AmountOfLanes = 3;
    std::string ObstacleTag = "Obstacle";
    std::string RampTag = "Ramp";
    std::string PickupTag = "Pickup";
    float MinTilesToSpawnBeforeStart = 0;
    // A pair of bounds, like the other Vec2 distances. With both at 250 the default leaves no
    // spread.
    Vec2 DistanceBeforeNewTrackEventRange{250, 250};
    Vec2 DistanceBeforeTrackEventEndsRange{250, 250};
    // Indexed by level. It starts empty, so an asset that leaves it unfilled logs an error on
    // loading and gets the fallback distance for every level.
    std::vector<Vec2> DistanceBeforeIncreasingDifficultyRange;
    Vec2 DistanceBeforePlacingPowerupRange{500, 500};
    Vec2 DistanceBeforePlacingBossPowerupRange{500, 500};

    void OnLoaded() override;

    // Nothing is wrapped here, so the settings to go back to are this object itself.
    AssetPtr<IGameSettings> Unload() override { return this; }
    int RunSpeed() const override { return RunningSpeed; }
    int TileSize() const override { return TrackTileSize; }
    int Lanes() const override { return AmountOfLanes; }
    const std::string& Obstacle() const override { return ObstacleTag; }
    const std::string& Ramp() const override { return RampTag; }
    const std::string& Pickup() const override { return PickupTag; }
    float TilesToSpawnBeforeStart() const override { return MinTilesToSpawnBeforeStart; }
    float SuperpowerCollectablesNeeded() const override { return _superpowerCollectablesNeeded; }
    float BossSuperpowerCollectablesNeeded() const override { return _bossSuperpowerCollectablesNeeded; }
    int RespawnBaseCost() const override { return _respawnBaseCost; }
    Vec2 DistanceBeforeNewTrackEvent() const override { return DistanceBeforeNewTrackEventRange; }
    Vec2 DistanceBeforeTrackEventEnds() const override { return DistanceBeforeTrackEventEndsRange; }
    /// A level without a range never gets harder.
    Vec2 DistanceBeforeIncreasingDifficulty(int level) const override;
    Vec2 DistanceBeforePlacingPowerup() const override { return DistanceBeforePlacingPowerupRange; }
    Vec2 DistanceBeforePlacingBossPowerup() const override { return DistanceBeforePlacingBossPowerupRange; }

private:
    // Private, yet authored like the public fields, since the asset list below names it. Other
    // code reads it through its getter.
    float _superpowerCollectablesNeeded = 10;
    float _bossSuperpowerCollectablesNeeded = 10;
    int _respawnBaseCost = 50;

    PLATFORM_ASSET(DovoraveDavodaSettings, IGameSettings,
                   (RunningSpeed, TrackTileSize, AmountOfLanes, ObstacleTag, RampTag, PickupTag,
                    MinTilesToSpawnBeforeStart, _superpowerCollectablesNeeded, _bossSuperpowerCollectablesNeeded,
                    _respawnBaseCost, DistanceBeforeNewTrackEventRange, DistanceBeforeTrackEventEndsRange,
                    DistanceBeforeIncreasingDifficultyRange, DistanceBeforePlacingPowerupRange,
                    DistanceBeforePlacingBossPowerupRange))
};
