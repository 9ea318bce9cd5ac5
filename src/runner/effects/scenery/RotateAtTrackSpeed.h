#pragma once

#include "runner/effects/scenery/Rotating.h"
#include "runner/track/AbstractScrollable.h"

/// Turns its node steadily about the chosen axes, but only while the track scrolls.
class RotateAtTrackSpeed final : public Rotating<AbstractScrollable> {
private:
    void Start() override {
        StartRotating();
        Register();
    }
    /// Turns by frame time, not by the distance scrolled, so it keeps its pace when the track stands.
    void Scroll(float) override { Turn(); }

    PLATFORM_COMPONENT(RotateAtTrackSpeed, AbstractScrollable, (Speed, RotateX, RotateY, RotateZ))
};
