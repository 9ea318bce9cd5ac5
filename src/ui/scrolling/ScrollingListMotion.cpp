#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "ui/scrolling/ScrollingList.h"

namespace Brackenloft::UI {
namespace {

constexpr int kFramesBeforeJump = 2;

// A fling is projected in steps, each a share of the one before, until they are too small to see.
constexpr float kFlingDecayScale = 2.5f;
constexpr float kSmallestFlingStep = 0.1f;
constexpr int kMostFlingSteps = 100;
// The faster the fling, the sooner it arrives.
constexpr float kSlowestSnapSeconds = 1.5f;
constexpr float kQuickestSnapSeconds = 0.2f;
constexpr float kSpeedThatSavesASecond = 5000;

float FlingDistance(float velocity, float decelerationRate) {
    float distance = 0;
    for (int step = 0; step < kMostFlingSteps && std::abs(velocity) > kSmallestFlingStep; ++step) {
        velocity *= std::min(decelerationRate * kFlingDecayScale, 1.0f);
        distance += velocity;
    }
    return distance;
}

}  // namespace

int ScrollingList::IndexAt(float contentX) const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (std::abs(HolderX(index) - contentX) <= (ItemSize + _horizontalLayout->Spacing) / 2) return index;
    }
    return -1;
}

int ScrollingList::GetCurrentIndex() const {
    return IndexAt(ViewportWidth() / 2 - ContentX());
}

Ref<Node> ScrollingList::GetItemAtIndex(int index) const {
    if (!HasIndex(index)) return nullptr;
    return _scrollingItems[index]->GetNode();
}

int ScrollingList::GetIndexOfItemAtPosition(Vec2 screenPosition) const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (_scrollingItems[index]->ContainsScreenPoint(screenPosition)) return index;
    }
    return -1;
}

bool ScrollingList::WorldPointInCarousel(Vec3 point) const {
    return Content->ContainsScreenPoint(GetInParent<Canvas>()->WorldToScreen(point));
}

void ScrollingList::JumpToItem(int index) {
    if (UseAutoPadding) {
        ShowRow(false);
        RunTask(WaitForCanvasBeforeJump(index));
    } else if (HasIndex(index)) {
        SetStartOffsetPosition(GetRectTransform().SizeDelta().x / 2 - HolderX(index));
        UpdateLayout();
    }
}

Routine ScrollingList::WaitForCanvasBeforeJump(int index) {
    for (int frame = 0; frame < kFramesBeforeJump; ++frame) co_await NextFrame();
    if (ItemCount() == 0) co_return;
    index = std::clamp(index, 0, ItemCount() - 1);
    if (!_canvasSettled) {
        _cachedJumpIndex = index;
        co_return;
    }
    ShowRow(true);
    Content->SetAnchoredX(ListWidth() / 2 - HolderX(index));
    UpdateLayout();
}

void ScrollingList::SetStartOffsetPosition(float offset) {
    if (_canvasSettled) return Content->SetAnchoredX(offset);
    _cachedStartOffset = offset;
}

void ScrollingList::ResetOffsets() {
    if (HasIndex(_cachedJumpIndex)) Content->SetAnchoredX(ListWidth() / 2 - HolderX(_cachedJumpIndex));
    if (_cachedScroll) ScrollTo(_cachedScroll->Index, _cachedScroll->Seconds, _cachedScroll->Delay);
    if (_cachedStartOffset != 0) Content->SetAnchoredX(_cachedStartOffset);
}

void ScrollingList::ScrollTo(int index, float time, float delay) {
    if (!_canvasSettled) {
        _cachedScroll = {index, time, delay};
        return;
    }
    if (!HasIndex(index)) return;
    Log::Info("Scroll to index {}", index);
    Tween::KillAll(Content);

    float target = ListWidth() / 2 - HolderX(index);
    if (!UseAutoPadding) {
        const bool allCellsFit = PoolSize() <= MAX_ITEMS;
        target = allCellsFit ? 0 : target + ItemSize / 2 - _horizontalLayout->Padding.Left;
    }
    DisableScroll();
    Velocity = {};
    Tween::AnchorMoveX(Content, std::min(target, 0.0f), time)
        .Delay(delay)
        .Eased(Ease::InOutQuad)
        .OnComplete(this, &ScrollingList::EnableScroll);
}

void ScrollingList::SetLocks(bool canScroll, bool scrollEnabled) {
    _canScroll = canScroll;
    _scrollEnabled = Horizontal = Inertia = scrollEnabled;
}

void ScrollingList::EnableScroll() {
    const bool blocked = std::exchange(_cachedDisableScroll, false);
    SetLocks(true, !blocked && PoolSize() > MinAvailableItemsToLockScroll);
}

void ScrollingList::DisableScrollButAllowDragAndDrop() {
    SetLocks(true, false);
    _cachedDisableScroll = true;
}

void ScrollingList::OnBeginDrag(const PointerEvent& pointer) {
    if (!_canScroll) return;
    const int index = GetIndexOfItemAtPosition(pointer.PressPosition);
    Log::Info("Begin drag index {}", index);

    const int amount = HasIndex(index) ? _scrollingItemData[index]->AmountInCarousel : 0;
    const bool available = amount > 0 || amount == ScrollingListItem::kUnlimited;
    if (AllowDragAndDrop && available && std::abs(pointer.Delta.x) <= std::abs(pointer.Delta.y)) {
        Tween::KillAll(Content);
        _dragStarted = false;
        StartDragOut(index, pointer);
    } else if (_scrollEnabled) {
        ScrollView::OnBeginDrag(pointer);
        Tween::KillAll(Content);
        _dragStarted = true;
    }
}

void ScrollingList::OnDrag(const PointerEvent& pointer) {
    if (_canScroll) ScrollView::OnDrag(pointer);
    if (_currentState != ScrollingStates::DraggingOut || !_draggedOutItem) return;
    if (const auto point = GetRectTransform().ScreenToLocal(pointer.Position))
        _draggedOutItem->SetLocalPosition(Vec3(*point, 0));
}

void ScrollingList::OnEndDrag(const PointerEvent& pointer) {
    ScrollView::OnEndDrag(pointer);
    _dragStarted = false;
    if (std::exchange(_currentState, ScrollingStates::Scrolling) == ScrollingStates::DraggingOut) {
        // A screen that locked the list carries the item itself, and decides what the release means.
        return _canScroll ? Drop(pointer.Position) : DestroyDroppedItem();
    }
    if (_canScroll && _scrollEnabled) Fling();
}

void ScrollingList::Fling() {
    const float velocity = std::exchange(Velocity, {}).x;
    const float end = -std::max(Content->Width() - ViewportWidth(), 0.0f);
    const float projected = std::clamp(ContentX() + FlingDistance(velocity, DecelerationRate), end, 0.0f);

    float target = projected;
    const int nearest = IndexAt(ListWidth() / 2 - projected);
    const bool reachesAnEnd = projected == end || projected == 0;
    if (nearest >= 0 && !reachesAnEnd) target = std::clamp(ListWidth() / 2 - HolderX(nearest), end, 0.0f);
    if (!UseAutoPadding && !reachesAnEnd && target > -_horizontalLayout->Padding.Left) target = 0;

    Log::Info("Target scroll position {} {}", target, projected);
    Tween::KillAll(Content);
    Tween::AnchorMoveX(
        Content, target,
        std::max(kSlowestSnapSeconds - std::abs(velocity) / kSpeedThatSavesASecond, kQuickestSnapSeconds));
}

void ScrollingList::OnScroll(const PointerEvent& pointer) {
    if (_canScroll && _scrollEnabled) ScrollView::OnScroll(pointer);
}

void ScrollingList::OnPointerClick(const PointerEvent& pointer) {
    if (!_canScroll || _dragStarted) return;
    const int index = GetIndexOfItemAtPosition(pointer.PressPosition);
    if (!ClickToCenter || index == GetCurrentIndex()) return HandleItemClicked(index);
    if (index >= 0) ScrollTo(index, DEFAULT_SCROLL_TIME, 0);
}

void ScrollingList::HandleItemClicked(int clickedIndex) {
    Log::Info("Handle item clicked");
    if (!_canDragOutItems) return;
    Log::Info("Handle item clicked {}", clickedIndex);
    if (!HasIndex(clickedIndex) || _scrollingItemData[clickedIndex]->AmountInCarousel == 0) return;
    ItemClicked.Raise(ListItemPtr(_scrollingItemData[clickedIndex]), clickedIndex);
    _selectedIndex = clickedIndex;
}

}  // namespace Brackenloft::UI
