#pragma once

#include "app/Game.h"

/// For trying confetti out: throws some wherever the screen is pressed, as the "ConfettiCamera" sees it.
class PlayConfetti final : public Component {
public:
    AssetPtr<Template> confetti;

    void Update() override;

    PLATFORM_COMPONENT(PlayConfetti, Component, (confetti))
};
