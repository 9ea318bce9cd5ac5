#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Taps, double-taps, drags and presses the back key at random, as a toddler might. A quit that it causes is ignored.
void Monkey(Session& session, RandomStream& random, float seconds);

}  // namespace playtest
