#pragma once

#include "app/Game.h"

namespace platform {
class AnimationClip;
}

/// Puts the player's hero on a vehicle's seat, so that one vehicle serves them all.
class VehicleRider final : public Component {
public:
    AssetPtr<AnimationClip> Pose;

private:
    void OnCreate() override;

    PLATFORM_COMPONENT(VehicleRider, Component, (Pose))
};
