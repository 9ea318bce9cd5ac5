#include "platform/ui/Canvas.h"
#include "ui/scrolling/DragAndDropItem.h"
#include "ui/scrolling/ScrollingList.h"

namespace Brackenloft::UI {
namespace {

/// In world units, squared.
constexpr float kPickUpReachSquared = 10;

void Count(ScrollingListItem& item, int change) {
    if (item.AmountInCarousel >= 0) item.AmountInCarousel = std::max(item.AmountInCarousel + change, 0);
}

}  // namespace

void ScrollingList::StartDragOut(int index, const PointerEvent& pointer) {
    Log::Info("Drag out item");
    if (!_canDragOutItems) return;
    Log::Info("Drag out item {}", index);
    _selectedIndex = index;
    if (_draggedOutItem) return;

    _currentState = ScrollingStates::DraggingOut;
    _draggedOutIndex = index;
    const ListItemPtr item = _scrollingItemData[index];
    ItemDraggedOut.Raise(item, index, pointer);

    if (CreateDraggedOutItem && GetScrollObject(index)) {
        const Node& holder = _scrollingItems[index]->GetNode();
        _draggedOutItem = Duplicate(holder, {.Parent = this});
        _draggedOutItem->SetPosition(holder.Position());
        const auto cell = _draggedOutItem->GetInChildren<ScrollingListGameObject>();
        cell->SetData(item, index);
        cell->DraggedOutOfList();
    }
    Count(*item, -1);
    RefreshCell(index);
}

void ScrollingList::Drop(Vec2 screenPosition) {
    if (!HasIndex(_draggedOutIndex)) return DestroyDroppedItem();
    const ListItemPtr item = _scrollingItemData[_draggedOutIndex];
    const Vec3 home = _scrollingItems[_draggedOutIndex]->GetNode().Position();
    const bool putBack = Content->ContainsScreenPoint(screenPosition);
    ItemDropped.Raise(item, Vec3(screenPosition, 0));
    if (!_draggedOutItem) return;

    const auto cell = _draggedOutItem->GetInChildren<ScrollingListGameObject>();
    if (!putBack) return cell->DroppedItem({this, &ScrollingList::DestroyDroppedItem});
    cell->ItemPutBack(home, {this, &ScrollingList::DestroyDroppedItem});
    Count(*item, 1);
}

void ScrollingList::DestroyDroppedItem() {
    if (!_draggedOutItem) return;
    std::exchange(_draggedOutItem, nullptr)->Destroy();
    RefreshCell(_draggedOutIndex);
}

void ScrollingList::RefreshCell(int index) {
    if (const auto cell = GetScrollObject(index)) cell->UpdateItemInCarouselCount(_scrollingItemData[index]);
}

bool ScrollingList::ChangeCount(const ListItemPtr& data, int change) {
    const int entries = static_cast<int>(std::ranges::count(_scrollingItemData, data));
    if (entries == 0) return false;
    Count(*data, change * entries);
    for (int index = 0; index < ItemCount(); ++index) {
        if (_scrollingItemData[index] == data) RefreshCell(index);
    }
    return true;
}

bool ScrollingList::UseItemInList(const ListItemPtr& data) {
    Log::Info("Using item in list");
    return ChangeCount(data, -1);
}

bool ScrollingList::PlaceItemBackInList(Vec2 screenPosition, const ListItemPtr& data) {
    return Content->ContainsScreenPoint(screenPosition) && PlaceItemBackInList(data);
}

bool ScrollingList::CanClickStickItem() const {
    return HasIndex(_selectedIndex) && _scrollingItemData[_selectedIndex]->AmountInCarousel != 0;
}

void ScrollingList::ClickedStickedSelected() {
    if (!HasIndex(_selectedIndex)) return;
    ScrollingListItem& item = *_scrollingItemData[_selectedIndex];
    if (item.AmountInCarousel <= 0) return;
    Count(item, -1);
    RefreshCell(_selectedIndex);
    if (item.AmountInCarousel == 0) _selectedIndex = -1;
}

void ScrollingList::RegisterDragAndDropItem(Ref<DragAndDropItem> item) {
    if (std::ranges::count(_dragAndDropItems, item) == 0) _dragAndDropItems.push_back(item);
}

void ScrollingList::UnRegisterDragDropItem(Ref<DragAndDropItem> item) {
    std::erase(_dragAndDropItems, item);
    ReleaseDragDropItem(item);
}

void ScrollingList::PressDragDropItem(Vec3 screenPos) {
    if (_draggingItem) return;
    const Vec3 point = GetInParent<Canvas>()->ScreenToRay(screenPos).Origin;
    float nearest = kPickUpReachSquared;
    for (const Ref<DragAndDropItem>& item : _dragAndDropItems) {
        const Vec2 offset = point - item->GetNode().Position();
        if (item->Dragging() || glm::dot(offset, offset) > nearest || !item->IsOverlappingPoint(point)) continue;
        nearest = glm::dot(offset, offset);
        _draggingItem = item;
    }
}

bool ScrollingList::IsDraggingItem() const {
    return _draggingItem && _draggingItem->DragActive();
}

void ScrollingList::ReleaseDragDropItem(Ref<DragAndDropItem> item) {
    if (item == _draggingItem) _draggingItem = nullptr;
}

}  // namespace Brackenloft::UI
