#pragma once

#include "runner/actors/pickups/Pickup.h"

/// A pad that lights up and speeds the runner up for a while.
class SpeedBoostPickup final : public Pickup {
public:
    std::string SFX;
    float SpeedMultiplier = 1;
    float Duration = 0;
    Ref<Node> On;
    Ref<Node> Off;

    bool Collect(Vec3 targetPosition, float currentRunTime) override;
    /// Makes it look unused; it gives no second boost.
    void Reset() { Light(false); }

private:
    void OnCreate() override;
    void Light(bool on);

    PLATFORM_COMPONENT(SpeedBoostPickup, Pickup, (SFX, SpeedMultiplier, Duration, On, Off))
};
