#pragma once

#include "ui/scrolling/ScrollingCarouselData.h"
#include "ui/scrolling/ScrollingListGameObject.h"

/// One picture of a carousel of profile pictures.
struct ProfileScrollingListItem : ScrollingCarouselDataItem {
    PLATFORM_DERIVED_RECORD(ProfileScrollingListItem, ScrollingCarouselDataItem, ())
};

/// The authored pictures of such a carousel.
class ProfileScrollingListData : public ScrollingCarouselData {
public:
    std::vector<std::shared_ptr<ProfileScrollingListItem>> ProfileItems;

    ItemList GetItems() const override { return {ProfileItems.begin(), ProfileItems.end()}; }

    PLATFORM_ASSET(ProfileScrollingListData, ScrollingCarouselData, (ProfileItems))
};

/// A carousel cell that shows a profile picture.
class ProfileSelectScrollItem : public ScrollingListGameObject {
public:
    void OnCreate() override;
    void SetData(const ListItemPtr& dataItem, int index) override;

private:
    Ref<Image> _icon;

    PLATFORM_COMPONENT(ProfileSelectScrollItem, ScrollingListGameObject, ())
};
