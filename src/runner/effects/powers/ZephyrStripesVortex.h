#pragma once

#include "runner/effects/powers/BaseCharacterVFX.h"

/// Two sets of stripes that whirl round the runner in opposite directions.
class ZephyrStripesVortex final : public BaseCharacterVFX {
public:
    Ref<Node> LeftSpin;
    Ref<Node> RightSpin;
    /// Degrees a second.
    float Speed = 10;

    void Hide() override;

private:
    void OnCreate() override;
    void Update() override;

    float _angle = 0;

    PLATFORM_COMPONENT(ZephyrStripesVortex, BaseCharacterVFX, (LeftSpin, RightSpin, Speed))
};
