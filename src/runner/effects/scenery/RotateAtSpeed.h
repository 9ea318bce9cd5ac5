#pragma once

#include "app/Game.h"

/// Turns its node steadily about the chosen axes.
class RotateAtSpeed final : public Component {
public:
    /// Degrees a second.
    float Speed = 0;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

private:
    void Start() override { _rotation = GetNode().LocalEuler(); }
    void Update() override;

    Vec3 _rotation;

    PLATFORM_COMPONENT(RotateAtSpeed, Component, (Speed, RotateX, RotateY, RotateZ))
};
