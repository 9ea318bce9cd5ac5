#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Pending.h"

namespace platform {

/// A named value of an analytics event.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;
};

/// The analytics client: a line an event in "analytics.jsonl" in the data folder, sent nowhere.
class AnalyticsLog {
public:
    /// A log that would pass this size loses its older half.
    static constexpr size_t kMaxBytes = 512 * 1024;

    /// Whether events can be recorded; the answer comes on a later frame.
    static Pending<bool> CheckAvailable();
    static void Record(std::string_view event, const std::vector<AnalyticsParameter>& parameters = {});
};

}  // namespace platform
