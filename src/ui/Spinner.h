#pragma once

#include "app/Game.h"

/// Keeps a picture turning clockwise, also while the game is paused.
class Spinner : public Component {
public:
    float DegreesPerSecond = 240;

    void Update() override;

    PLATFORM_COMPONENT(Spinner, Component, (DegreesPerSecond))
};
