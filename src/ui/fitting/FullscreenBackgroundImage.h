#pragma once

#include "app/Game.h"

/// Sizes a background image, which must keep its aspect, to cover a screen of any shape.
class FullscreenBackgroundImage : public Component {
public:
    void OnEnable() override { Fit(); }
    void Update() override {
        if (Screen::Width() != ScreenWidth) Fit();
    }

private:
    void Fit();

    int ScreenWidth = 0;

    PLATFORM_COMPONENT(FullscreenBackgroundImage, Component, ())
};
