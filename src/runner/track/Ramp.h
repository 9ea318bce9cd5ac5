#pragma once

#include "app/Game.h"

/// Tells the runner how high a ramp leads.
class Ramp final : public Component {
public:
    float RampExitHeight = 3;

    PLATFORM_COMPONENT(Ramp, Component, (RampExitHeight))
};
