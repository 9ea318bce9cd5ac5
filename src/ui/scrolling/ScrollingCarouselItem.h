#pragma once

#include "ui/scrolling/ScrollingListGameObject.h"

/// A carousel's cell: its child "Icon" shows the item's picture, over a shadow or, while selected, a highlight.
class ScrollingCarouselItem : public ScrollingListGameObject {
public:
    Ref<Image> DropShadow;
    Ref<Image> Highlight;

    void OnCreate() override;
    void SetData(const ListItemPtr& dataItem, int index) override;
    void AnimateSelection(bool selected) override;
    void DraggedOutOfList() override;
    void ItemPutBack(Vec3 targetPosition, Callback<> completed) override;

private:
    RectTransform& PutBehindIcon(Ref<Image> backing, const AssetReference& picture);
    void ShowBackings(bool shadow, bool highlight);

    Vec2 _shadowPos;

    PLATFORM_COMPONENT(ScrollingCarouselItem, ScrollingListGameObject, (DropShadow, Highlight))
};
