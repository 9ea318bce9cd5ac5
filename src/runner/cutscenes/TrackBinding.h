#pragma once

#include "app/Game.h"

namespace platform {
class SequencePlayer;
}

/// Where a track named like "Rig/Seat[Animator]" points: the child's path and the name of its component.
struct TrackPath {
    std::string Path;
    std::string Component;
};

/// Nothing unless the name holds a "[" and, after it, a "]".
std::optional<TrackPath> ParseTrackPath(const std::string& track);

/// Binds each track named like "Rig/Seat[Animator]" to the node at that path below the player's, if it has such a
/// component.
void BindTracksByPath(SequencePlayer& player);
