#pragma once

#include "playtest/Session.h"

namespace playtest {

struct AutoplayOptions {
    /// The seconds it takes to take a thing in, and between two swipes.
    float Reaction = 0.4f;
    /// Answers the mission's question by going on with the run, instead of ending there.
    bool PlayOn = false;
    std::function<bool()> Until;
};

/// Plays the run by gestures alone. It ends early, with false, when a popup shows, when the mission's question shows
/// and is not to be answered, or when `Until` comes true.
bool Autoplay(Session& session, float seconds, const AutoplayOptions& options = {});

}  // namespace playtest
