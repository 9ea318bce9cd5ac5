#pragma once

#include "runner/actors/pickups/Pickup.h"

class VehicleData;

/// Shows one of the hero's vehicles, and starts a ride in it.
class VehiclePickup final : public Pickup {
public:
    /// The vehicle it shows, and so the one that its rider gets.
    const AssetPtr<VehicleData>& Vehicle() const { return _vehicle; }

private:
    void OnCreate() override;
    Routine SpawnPickupAsync();

    AssetPtr<VehicleData> _vehicle;

    PLATFORM_COMPONENT(VehiclePickup, Pickup, ())
};
