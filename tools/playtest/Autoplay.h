#pragma once

#include "playtest/Session.h"

namespace playtest {

inline constexpr float kDefaultReaction = 0.4f;

/// Plays the run by gestures alone, as someone who needs `reaction` seconds to take a thing in and between two swipes.
/// It ends early, with false, when a popup or a question shows, or when `until` comes true.
bool Autoplay(Session& session, float seconds, float reaction = kDefaultReaction, const std::function<bool()>& until = {});

}  // namespace playtest
