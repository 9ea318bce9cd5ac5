#pragma once

#include "app/Game.h"

/// Keeps its node looking at the main camera.
class BillboardSprite final : public Component {
private:
    void OnEnable() override;
    void Update() override;

    Ref<Node> _target;

    PLATFORM_COMPONENT(BillboardSprite, Component, ())
};
