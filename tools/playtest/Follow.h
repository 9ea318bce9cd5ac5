#pragma once

#include "playtest/Session.h"

namespace playtest {

inline constexpr float kDefaultHandPatience = 10;

/// Does what the helping hand shows now, as a child copies it from the picture: a tap where it points, a drag along
/// its path at its pace, or a quick swipe its way when it shows an arrow. Fails if no hand presses within `seconds`,
/// or if the same hint still shows after it was copied twice.
void Follow(Session& session, float seconds = kDefaultHandPatience);

}  // namespace playtest
