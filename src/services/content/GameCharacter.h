/*
 * Numbers the heroes from 1, leaving 0 for `None`.
 */
#pragma once

#include "app/Game.h"

/// The eight heroes.
enum class GameCharacter { None, Zephyrin, Plumara, Tavrick, Quillon, Veltor, Mirrah, Brumelo, Dovrin };
BOOST_DESCRIBE_ENUM(GameCharacter, None, Zephyrin, Plumara, Tavrick, Quillon, Veltor, Mirrah, Brumelo, Dovrin)
