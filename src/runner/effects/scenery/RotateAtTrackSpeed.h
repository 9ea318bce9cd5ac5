#pragma once

#include "runner/track/AbstractScrollable.h"

/// Turns its node steadily about the chosen axes, but only while the track scrolls.
class RotateAtTrackSpeed final : public AbstractScrollable {
public:
    /// Degrees a second.
    float Speed = 0;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

private:
    void Start() override;
    void Scroll(float delta) override;

    Vec3 _rotation;

    PLATFORM_COMPONENT(RotateAtTrackSpeed, AbstractScrollable, (Speed, RotateX, RotateY, RotateZ))
};
