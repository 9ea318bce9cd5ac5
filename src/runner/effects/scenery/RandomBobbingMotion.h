#pragma once

#include "app/Game.h"

/// Bobs its node up and down, a little differently each time.
class RandomBobbingMotion final : public Component {
public:
    float BobMin = 0.01f;
    float BobMax = 0.1f;
    float BobTimeMin = 0.3f;
    float BobTimeMax = 0.6f;

    /// Stops it for good, where it is.
    void Reset();

private:
    void Start() override;
    void Bob(float direction);

    Vec3 _startPosition;

    PLATFORM_COMPONENT(RandomBobbingMotion, Component, (BobMin, BobMax, BobTimeMin, BobTimeMax))
};
