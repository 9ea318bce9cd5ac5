#pragma once

#include "app/Game.h"

/// A developer's tool that writes dated captures of the screen beside the program.
class RuntimePromoScreenshot : public Component {
public:
    /// At `size` times the window's resolution.
    Routine TakeShots(int size);
    bool TakingScreenshot() const { return _takingScreenshot; }

private:
    bool _takingScreenshot = false;

    PLATFORM_COMPONENT(RuntimePromoScreenshot, Component, ())
};
