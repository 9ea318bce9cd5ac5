#pragma once

#include <string>
#include <vector>

#include "platform/core/ValueType.h"

namespace platform {

class Node;

/// A named moment: an event of a clip or a signal of a sequence.
struct Cue {
    float Time = 0;
    std::string Name;
};

/// Cues in the order of their times, authored as `{0.5: Landed, 1: [Hidden, Done]}`.
struct Cues {
    std::vector<Cue> All;

    float Length() const { return All.empty() ? 0 : All.back().Time; }
    /// Sends those of a stretch of time to a node as messages; what follows the first blank of a name is the argument.
    void Send(const Ref<Node>& receiver, float after, float upTo) const;

    bool ReadJson(const Json& data);
    void WriteJson(Json& data) const;
};

}  // namespace platform
