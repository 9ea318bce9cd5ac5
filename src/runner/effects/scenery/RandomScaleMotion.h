#pragma once

#include "app/Game.h"

/// Keeps its node swelling and shrinking at random.
class RandomScaleMotion final : public Component {
public:
    float MinScale = 1;
    float MaxScale = 1;

private:
    void OnCreate() override;
    void Pulse();

    Vec3 _startScale;

    PLATFORM_COMPONENT(RandomScaleMotion, Component, (MinScale, MaxScale))
};
