#pragma once

#include "app/Game.h"

namespace Lumo::Game::Missions {

/// Marks an object, so that a blueprint's `AllowedTypes` can name it.
class ObjectiveTag : public Component {
    PLATFORM_COMPONENT(ObjectiveTag, Component, ())
};

/// Marks a star in the same way.
class ObjectiveStarTag : public Component {
    PLATFORM_COMPONENT(ObjectiveStarTag, Component, ())
};

}  // namespace Lumo::Game::Missions
