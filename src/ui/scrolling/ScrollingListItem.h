#pragma once

#include "app/Game.h"

namespace Brackenloft::UI {

/// The base of what a scrolling list shows.
struct ScrollingListItem {
    static constexpr int kUnlimited = -1;

    virtual ~ScrollingListItem() = default;

    /// The copies left. A negative number is never counted, and only `kUnlimited` can then be dragged out.
    int AmountInCarousel = 0;

    PLATFORM_RECORD(ScrollingListItem, (AmountInCarousel))
};

using ListItemPtr = std::shared_ptr<ScrollingListItem>;

/// Authored items, which a list adds to its own once it has settled.
class ScrollingListData : public Asset {
public:
    std::vector<ListItemPtr> Items;

    PLATFORM_ASSET(ScrollingListData, Asset, (Items))
};

}  // namespace Brackenloft::UI
