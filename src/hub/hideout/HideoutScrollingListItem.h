#pragma once

#include "services/content/HideoutItemData.h"
#include "ui/scrolling/ScrollingListGameObject.h"

/// One entry of the hideout's carousel. Its amount is 1 while it is available and 0 while it is in the room.
struct HideoutScrollingListItemData : ScrollingListItem {
    std::string Name;
    AssetReference Icon;
    AssetReference Prefab;
    bool HighlightInCarousel = false;
    AssetPtr<HideoutItemData> ItemData;
};

/// A cell of the hideout's carousel: an item's picture, and a marker if the item is new.
class HideoutScrollingListItem : public ScrollingListGameObject {
public:
    void OnCreate() override;
    void SetData(const ListItemPtr& dataItem, int index) override;
    void UpdateItemInCarouselCount(const ListItemPtr& dataItem) override;

private:
    Ref<Node> _highlight;
    Ref<Node> _loadingIcon;

    PLATFORM_COMPONENT(HideoutScrollingListItem, ScrollingListGameObject, ())
};
