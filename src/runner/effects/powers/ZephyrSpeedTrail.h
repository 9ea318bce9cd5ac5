#pragma once

#include "app/Game.h"

namespace platform {
class LineRenderer;
}

/// Makes the line on its node flicker, and lag behind when the node moves.
class ZephyrSpeedTrail final : public Component {
public:
    int Points = 0;
    float MaxXNoise = 0;
    float MaxZNoise = 0;
    /// A point's width lies between `MinWidth` and the sum of the two.
    float MinWidth = 0;
    float MaxWidth = 0;
    /// The far end, in the line's space.
    Vec3 EndPosition;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    float ShareAt(int point) const { return static_cast<float>(point) / static_cast<float>(Points); }
    void Jitter();

    Ref<LineRenderer> _line;
    /// Newest last.
    std::vector<Vec3> _previousPositions;

    PLATFORM_COMPONENT(ZephyrSpeedTrail, Component, (Points, MaxXNoise, MaxZNoise, MinWidth, MaxWidth, EndPosition))
};
