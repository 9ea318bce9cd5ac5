#pragma once

#include "runner/effects/powers/BaseCharacterVFX.h"

/// Grows each of its children in, and keeps it turning about its x axis.
class FeatherShieldVFX final : public BaseCharacterVFX {
public:
    /// Degrees a second.
    float RotationSpeed = 0;
    std::vector<Ref<Node>> ChildrenToHideAfterShown;

    void Hide() override;

private:
    void OnCreate() override;
    void Update() override;

    std::vector<Ref<Node>> _children;
    std::vector<Vec3> _rotation;

    PLATFORM_COMPONENT(FeatherShieldVFX, BaseCharacterVFX, (RotationSpeed, ChildrenToHideAfterShown))
};
