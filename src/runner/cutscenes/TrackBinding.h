#pragma once

#include "app/Game.h"

namespace platform {
class SequencePlayer;
}

/// Binds each track named like "Rig/Seat[Animator]" to the node at that path below the player's, if it has such a
/// component.
void BindTracksByPath(SequencePlayer& player);
