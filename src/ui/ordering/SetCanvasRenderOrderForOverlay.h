#pragma once

#include "app/Game.h"

/// Sorts an overlay's canvas above the overlays that are open already.
class SetCanvasRenderOrderForOverlay : public Component {
public:
    void OnCreate() override { Set(); }
    void Set();

    PLATFORM_COMPONENT(SetCanvasRenderOrderForOverlay, Component, ())
};
