#pragma once

#include "runner/actors/pickups/Pickup.h"

class LocationPickupEffect;

/// A portal to the next location, which must be run into from the front.
class LocationPickup final : public Pickup {
public:
    bool Collect(Vec3 targetPosition, float currentRunTime) override;

private:
    void OnCreate() override;
    Routine SpawnPickupAsync();

    Ref<LocationPickupEffect> _pickupEffect;

    PLATFORM_COMPONENT(LocationPickup, Pickup, ())
};
