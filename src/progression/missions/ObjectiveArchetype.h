#pragma once

#include "app/Game.h"

namespace Lumo::Game::Missions {

/// The kinds of thing that a mission can ask for.
enum class ObjectiveArchetype { Distance, Boss, PowerupCollection, Collection, Timed, Dodge };
BOOST_DESCRIBE_ENUM(ObjectiveArchetype, Distance, Boss, PowerupCollection, Collection, Timed, Dodge)

/// The ways in which the hero meets an object.
enum class ObjectiveInteraction { Collided, Missed, Defeated, Time };
BOOST_DESCRIBE_ENUM(ObjectiveInteraction, Collided, Missed, Defeated, Time)

/// Tells the saved forms of objectives apart.
enum class ObjectiveSubType { Objective, TimedObjective };
BOOST_DESCRIBE_ENUM(ObjectiveSubType, Objective, TimedObjective)

}  // namespace Lumo::Game::Missions
