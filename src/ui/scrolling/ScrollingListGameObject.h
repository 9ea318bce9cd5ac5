#pragma once

#include "ui/scrolling/ScrollingListItem.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace Brackenloft::UI {

/// A cell of a scrolling list, which shows one item after another as the list scrolls.
class ScrollingListGameObject : public Component {
public:
    /// The index of the item it shows.
    int Index = 0;
    Ref<RectTransform> Rect;

    void OnCreate() override;
    virtual void SetData(const ListItemPtr& dataItem, int index);
    virtual void SetSelected(bool selected);
    /// Every frame: 1 at the list's centre, falling by a quarter with each world unit from it.
    virtual void SetHighlight(float /*t*/) {}
    virtual void AnimateSelection(bool selected);
    virtual void UpdateItemInCarouselCount(const ListItemPtr& dataItem);
    virtual void ToggleAvailable(bool toggle);

    // For the floating copy of a cell that is dragged out.
    virtual void DraggedOutOfList();
    virtual void DroppedItem(Callback<> completed);
    virtual void ItemPutBack(Vec3 targetPosition, Callback<> completed);

protected:
    Ref<Image> _image;
    bool _selected = false;
    /// Its scale before its first selection.
    Vec3 _initScale;

    PLATFORM_COMPONENT(ScrollingListGameObject, Component, ())
};

}  // namespace Brackenloft::UI
