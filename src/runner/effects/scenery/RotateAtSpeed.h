#pragma once

#include "runner/effects/scenery/Rotating.h"

/// Turns its node steadily about the chosen axes.
class RotateAtSpeed final : public Rotating<Component> {
private:
    void Start() override { StartRotating(); }
    void Update() override { Turn(); }

    PLATFORM_COMPONENT(RotateAtSpeed, Component, (Speed, RotateX, RotateY, RotateZ))
};
