#pragma once

#include "runner/actors/pickups/Pickup.h"

namespace platform {
class Texture;
}

/// Fills the power meter. Its child "powerup" shows the hero's picture, and its child "Raybeams" turns.
class PowerupPickup final : public Pickup {
public:
    /// With `disable` it stays hidden until it reaches the place where a villain's obstacles appear.
    void SetCharacterPowerupTexture(AssetPtr<Texture> texture, bool disable);

    void UpdateLoop() override;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void CollectedPickup() override;
    void ShowChildren(bool show);

    Ref<Node> _raybeams;
    std::vector<Ref<Node>> _children;

    PLATFORM_COMPONENT(PowerupPickup, Pickup, ())
};
