#pragma once

#include "app/Game.h"

/// Holds a text that sizes itself to `MaxWidth`, from the first time it grows wider.
class EnforceMaxTextWidth : public Component {
public:
    float MaxWidth = 0;

    void Update() override;

    PLATFORM_COMPONENT(EnforceMaxTextWidth, Component, (MaxWidth))
};
