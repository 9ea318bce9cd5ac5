#pragma once

#include "app/Game.h"

/// Hands the alpha of the canvas group on its node to the shaders, as "_blur".
class BlurController : public Component {
public:
    void Start() override;
    void Update() override;

    PLATFORM_COMPONENT(BlurController, Component, ())
};
