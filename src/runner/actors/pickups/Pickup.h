#pragma once

#include "app/framework/BrackenBehaviour.h"

/// A star, and the base of everything else that the runner collects.
class Pickup : public BrackenBehaviour {
public:
    /// What a star adds to the score, or a power-up to the meter.
    int Score = 1;
    /// Degrees a second.
    float RotationSpeed = 0;

    bool Collected() const { return _collected; }
    /// True if it lets itself be collected.
    virtual bool Collect(Vec3 targetPosition, float currentRunTime);
    /// Staggers the spin of the stars in a row.
    void OffsetRotation(int amount);

    void UpdateLoop() override;

protected:
    void OnCreate() override;
    /// Reports it to the missions and the stats.
    virtual void CollectedPickup();
    virtual void DestroyPickup();
    void MarkCollected(float currentRunTime);
    void ReportToMission();
    /// Shows a model as its child.
    Task<Ref<Node>> SpawnModel(AssetReference model);

    Vec3 _rotation;

private:
    bool _collected = false;
    float _currentRunTime = 0;

    PLATFORM_COMPONENT(Pickup, BrackenBehaviour, (Score, RotationSpeed))
};
