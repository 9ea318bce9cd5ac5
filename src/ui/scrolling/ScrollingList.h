#pragma once

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "ui/scrolling/ScrollingListGameObject.h"

class DragAndDropItem;

namespace platform {
class CanvasGroup;
}

namespace Brackenloft::UI {

/// A row of items that flings, snaps to a cell, and lets items be tapped or dragged out. Each item has an empty holder;
/// a small pool of cells moves to the holders in view. The content is anchored and pivoted at its left edge, and
/// carries a horizontal layout group, a size fitter, a canvas group and the template cell.
class ScrollingList : public ScrollView, public PointerHandler {
public:
    enum class ScrollingStates { Scrolling, DraggingOut };

    static constexpr float DEFAULT_SCROLL_TIME = 0.3f;

    int MIN_ITEMS = 1;
    /// How many cells fit the viewport, worked out when the list settles.
    int MAX_ITEMS = 5;
    Event<const ListItemPtr&, int> ItemClicked;
    Event<const ListItemPtr&, int, const PointerEvent&> ItemDraggedOut;
    Event<> ItemDragging;
    /// With the screen position of the release.
    Event<const ListItemPtr&, Vec3> ItemDropped;
    Event<> EventOnCanvasSettled;
    AssetPtr<ScrollingListData> Data;
    Ref<ScrollingListGameObject> TemplateItem;
    /// Pads the row so that its first and last cells can reach the centre.
    bool UseAutoPadding = true;
    bool ShowSelectedItem = true;
    float UnHighlightedScale = 1;
    float ItemSize = 0;
    /// A tap on a cell off the centre scrolls to it instead of choosing it.
    bool ClickToCenter = true;
    bool AllowDragAndDrop = false;
    int AmountOfItemsThatCanBeCoveredByUI = 0;
    /// A drag-out carries a floating copy of the cell.
    bool CreateDraggedOutItem = false;
    int MinAvailableItemsToLockScroll = 3;

    ScrollingList() { Vertical = false; }

    // Filling. A few frames after its first item the list settles; until then jumps and scrolls are kept for later.

    void Init();
    void AddItemToList(ListItemPtr item);
    void RemoveItemFromList(int index);
    void RemoveAll();
    int ItemCount() const { return static_cast<int>(_scrollingItemData.size()); }
    const std::vector<ListItemPtr>& ScrollingItemData() const { return _scrollingItemData; }
    virtual void ResetList();
    /// Fades in the child "Viewport/NothingUnlocked".
    void ShowNothingUnlocked();

    // Position. An index outside the list is ignored.

    /// The centred item, or -1.
    int GetCurrentIndex() const;
    void JumpToItem(int index);
    void JumpToEnd() { JumpToItem(ItemCount() - 1); }
    void SetStartOffsetPosition(float offset);
    void ScrollTo(int index, float time, float delay);
    void ScrollNext() { ScrollTo(GetCurrentIndex() + 1, 1, 0); }
    void ScrollPrevious() { ScrollTo(GetCurrentIndex() - 1, 1, 0); }
    /// That item's holder.
    Ref<Node> GetItemAtIndex(int index) const;
    /// The cell that shows that item, if one does.
    Ref<ScrollingListGameObject> GetScrollObject(int index) const;
    int GetIndexOfItemAtPosition(Vec2 screenPosition) const;
    bool WorldPointInCarousel(Vec3 point) const;
    void SetItemInCarouselSelected(int index) { _selectedIndex = index; }

    // Locks.

    void EnableScroll();
    void DisableScroll() { SetLocks(false, false); }
    /// Outlasts the next `EnableScroll`, such as the one that ends a `ScrollTo`.
    void DisableScrollButAllowDragAndDrop();
    void ClearCachedBlock() { _cachedDisableScroll = false; }
    void EnableDragOutItems() { _canDragOutItems = true; }
    void DisableDragOutItems() { _canDragOutItems = false; }

    // Counting copies out and back. Each is false if the item is not in the list.

    bool UseItemInList(const ListItemPtr& data);
    bool PlaceItemBackInList(const ListItemPtr& data) { return ChangeCount(data, 1); }
    /// Only if the point lies over the row.
    bool PlaceItemBackInList(Vec2 screenPosition, const ListItemPtr& data);
    bool CanClickStickItem() const;
    void ClickedStickedSelected();

    // Free items that can be dragged back into the list.

    void RegisterDragAndDropItem(Ref<DragAndDropItem> item);
    void UnRegisterDragDropItem(Ref<DragAndDropItem> item);
    /// Picks up the nearest item under the point, unless one is held.
    void PressDragDropItem(Vec3 screenPos);
    bool IsDraggingItem(Ref<DragAndDropItem> item) const { return item && item == _draggingItem; }
    bool IsDraggingItem() const;
    void ReleaseDragDropItem(Ref<DragAndDropItem> item);
    void DragDropItemDragged() { ItemDragging.Raise(); }

    void OnCreate() override { Init(); }
    void Start() override { ResetList(); }
    void Update() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnScroll(const PointerEvent& pointer) override;
    void OnPointerClick(const PointerEvent& pointer) override;
    virtual void HandleItemClicked(int clickedIndex);

private:
    struct CachedScroll {
        int Index;
        float Seconds, Delay;
    };

    bool HasIndex(int index) const { return index >= 0 && index < ItemCount(); }
    int PoolSize() const { return static_cast<int>(_availableItems.size()); }
    float ListWidth() const { return GetRectTransform().Width(); }
    float ViewportWidth() const { return Viewport ? Viewport->Width() : ListWidth(); }
    float HolderX(int index) const { return _scrollingItems[index]->AnchoredPosition().x; }
    float ContentX() const { return Content->AnchoredPosition().x; }
    void ShowRow(bool shown);

    int PoolSizeForWidth() const;
    void AddCell(int index);
    void MoveCell(ScrollingListGameObject& cell, int index);
    /// Gives every holder in view a cell.
    void UpdateLayout();
    Routine WaitUntilCanvasSettles();
    void SetupReusableItems();
    void FitPadding();
    void ResetOffsets();
    void ClearCaches();

    int IndexAt(float contentX) const;
    Routine WaitForCanvasBeforeJump(int index);
    void SetLocks(bool canScroll, bool scrollEnabled);
    void Fling();

    void StartDragOut(int index, const PointerEvent& pointer);
    void Drop(Vec2 screenPosition);
    void DestroyDroppedItem();
    bool ChangeCount(const ListItemPtr& data, int change);
    void RefreshCell(int index);

    /// The holders and their items, by index.
    std::vector<Ref<RectTransform>> _scrollingItems;
    std::vector<ListItemPtr> _scrollingItemData;
    /// The pool of cells.
    std::vector<Ref<ScrollingListGameObject>> _availableItems;
    int _totalDisplayableItems = 0;

    bool _init = false;
    Ref<HorizontalLayoutGroup> _horizontalLayout;
    LayoutPadding _cachedLayoutPadding;
    Ref<CanvasGroup> _nothingUnlockedCanvasGroup;

    RoutineHandle _settling;
    bool _canvasSettled = false;
    int _cachedJumpIndex = -1;
    float _cachedStartOffset = 0;
    std::optional<CachedScroll> _cachedScroll;

    /// Lets any drag, tap or wheel through.
    bool _canScroll = true;
    /// Lets the row move.
    bool _scrollEnabled = true;
    bool _cachedDisableScroll = false;
    bool _canDragOutItems = true;
    bool _dragStarted = false;

    ScrollingStates _currentState = ScrollingStates::Scrolling;
    int _selectedIndex = -1;
    int _draggedOutIndex = 0;
    Ref<Node> _draggedOutItem;

    std::vector<Ref<DragAndDropItem>> _dragAndDropItems;
    Ref<DragAndDropItem> _draggingItem;

    PLATFORM_COMPONENT(ScrollingList, ScrollView,
                       (MIN_ITEMS, Data, TemplateItem, UseAutoPadding, ShowSelectedItem, UnHighlightedScale, ItemSize,
                        ClickToCenter, AllowDragAndDrop, AmountOfItemsThatCanBeCoveredByUI, CreateDraggedOutItem,
                        MinAvailableItemsToLockScroll))
};

}  // namespace Brackenloft::UI
