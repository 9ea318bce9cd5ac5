#pragma once

#include <string>
#include <vector>

#include "platform/core/ValueType.h"

namespace platform {

/// A named moment: an event of a clip or a signal of a sequence.
struct Cue {
    float Time = 0;
    std::string Name;
};

/// Cues in the order of their times, authored as `{0.5: Landed, 1: [Hidden, Done]}`.
struct Cues {
    std::vector<Cue> All;

    float Length() const { return All.empty() ? 0 : All.back().Time; }

    bool ReadJson(const Json& data);
    void WriteJson(Json& data) const;
};

}  // namespace platform
