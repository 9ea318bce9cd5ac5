#pragma once

#include <string>
#include <vector>

namespace Brackenloft::Framework {

/// One forward move between views.
struct ViewHistoryItem {
    std::string View;
    std::string ViewArrivedFrom;
    /// The type names of the overlays that were open when the old view was left.
    std::vector<std::string> OverlaysOpenOnEntry;
};

/// The moves that going back retraces, the latest last.
struct ViewHistory {
    std::vector<ViewHistoryItem> History;
};

}  // namespace Brackenloft::Framework
