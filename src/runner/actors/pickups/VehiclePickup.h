#pragma once

#include "runner/actors/pickups/Pickup.h"

/// Shows one of the hero's vehicles, and starts a ride in it.
class VehiclePickup final : public Pickup {
private:
    void OnCreate() override;
    Routine SpawnPickupAsync();

    PLATFORM_COMPONENT(VehiclePickup, Pickup, ())
};
