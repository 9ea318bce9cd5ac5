/*
 * Forwards each getter to a wrapped settings object, so that a subclass overrides only the values
 * it wants to change. Overwrite has to come before any getter, because the getters dereference the
 * wrapped pointer directly. Unload gives the wrapped settings back, which lets a caller undo the
 * wrapping.
 */
#pragma once

#include "runner/engine/IGameSettings.h"

/// Stands in front of the run's settings while a superpower lasts, so that a subclass can change single values.
class BaseGameSettings : public IGameSettings {
public:
    AssetPtr<IGameSettings> Overwrite(AssetPtr<IGameSettings> settings);

    // The wrapper keeps its own reference, so its getters go on working after this call.
    AssetPtr<IGameSettings> Unload() final { return gameSettings; }
    int RunSpeed() const override { return gameSettings->RunSpeed(); }
    int TileSize() const override { return gameSettings->TileSize(); }
    int Lanes() const override { return gameSettings->Lanes(); }
    const std::string& Obstacle() const override { return gameSettings->Obstacle(); }
    const std::string& Ramp() const override { return gameSettings->Ramp(); }
    const std::string& Pickup() const override { return gameSettings->Pickup(); }
    float TilesToSpawnBeforeStart() const override { return gameSettings->TilesToSpawnBeforeStart(); }
    float SuperpowerCollectablesNeeded() const override { return gameSettings->SuperpowerCollectablesNeeded(); }
    float BossSuperpowerCollectablesNeeded() const override { return gameSettings->BossSuperpowerCollectablesNeeded(); }
    // Final, so a subclass cannot change what a respawn costs while its wrapper is in force.
    int RespawnBaseCost() const final { return gameSettings->RespawnBaseCost(); }
    Vec2 DistanceBeforeNewTrackEvent() const override { return gameSettings->DistanceBeforeNewTrackEvent(); }
    Vec2 DistanceBeforeTrackEventEnds() const override { return gameSettings->DistanceBeforeTrackEventEnds(); }
    Vec2 DistanceBeforeIncreasingDifficulty(int level) const override {
        return gameSettings->DistanceBeforeIncreasingDifficulty(level);
    }
    Vec2 DistanceBeforePlacingPowerup() const override { return gameSettings->DistanceBeforePlacingPowerup(); }
    Vec2 DistanceBeforePlacingBossPowerup() const override { return gameSettings->DistanceBeforePlacingBossPowerup(); }

private:
    // Empty until Overwrite. If another wrapper is passed in, calls go through both layers and
    // Unload takes off just the outer one.
    AssetPtr<IGameSettings> gameSettings;

    PLATFORM_ASSET(BaseGameSettings, IGameSettings, ())
};

/// The wrapper of the speed superpower, whose speed comes from its character settings.
class SuperZephyrSpeedGameSettings final : public BaseGameSettings {
    // Overrides no getter, so RunSpeed here still answers with the wrapped value.
    PLATFORM_ASSET(SuperZephyrSpeedGameSettings, BaseGameSettings, ())
};
