#pragma once

#include "app/Game.h"

namespace platform {
class MeshRenderer;
}

/// Names the parts of a hero's room that take the wallpaper and the flooring. The back wall comes first.
class HideoutRoom : public Component {
public:
    std::vector<Ref<MeshRenderer>> Walls;
    std::vector<Ref<MeshRenderer>> Floors;

    PLATFORM_COMPONENT(HideoutRoom, Component, (Walls, Floors))
};
