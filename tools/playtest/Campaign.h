#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Plays mission after mission from the hub, as a player keen on missions would: starts a run, plays it until its
/// mission is complete, chooses to end it there, answers what the end of the run shows and comes back to the hub.
/// Prints one JSON line for each run: the mission played, whether it was completed, the game seconds from the start
/// button to the hub, the distance run, and the `stats` taken in the hub. Fails when nothing moves on the screen for
/// `patience` seconds.
void Campaign(Session& session, int missions, float patience);

}  // namespace playtest
