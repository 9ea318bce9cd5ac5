#pragma once

#include "app/Game.h"

/// Stands alone in a scene that is there to clear the way: when it starts, every asset that nothing holds any more is
/// freed.
class EmptyScene : public Component {
public:
    void Start() override;

    PLATFORM_COMPONENT(EmptyScene, Component, ())
};
