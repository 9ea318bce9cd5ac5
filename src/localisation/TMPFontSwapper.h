#pragma once

#include "app/Game.h"

/// Gives the text on its node the font and spacing of the current language, once.
class TMPFontSwapper : public Component {
public:
    void Start() override;

    PLATFORM_COMPONENT(TMPFontSwapper, Component, ())
};
