#pragma once

#include "ui/scrolling/ScrollingListItem.h"

/// An item of which there is no end, shown as one picture.
struct ScrollingCarouselDataItem : ScrollingListItem {
    ScrollingCarouselDataItem() { AmountInCarousel = kUnlimited; }

    AssetReference Image;

    PLATFORM_DERIVED_RECORD(ScrollingCarouselDataItem, ScrollingListItem, (Image))
};

/// The authored items of a carousel.
class ScrollingCarouselData : public Asset {
public:
    using ItemList = std::vector<std::shared_ptr<ScrollingCarouselDataItem>>;

    ItemList Items;

    /// A subclass may supply items of its own instead.
    virtual ItemList GetItems() const { return Items; }

    PLATFORM_ASSET(ScrollingCarouselData, Asset, (Items))
};
