/*
 * Shows a long row of items with a few cells. Adding an item creates an empty holder, and the
 * first one also starts the settling routine, which waits for the layout, builds the cell pool,
 * pads the row and reveals it. From then on LateUpdate hands cells from far holders to those in
 * view, while Update scales holders and highlights cells by their distance from the centre.
 * Holders and item data share one index, and a cell's Index names its holder, so all three must
 * change together.
 */
#include "ui/scrolling/ScrollingList.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace Brackenloft::UI {
namespace {

constexpr int kLeastPoolSize = 5;
/// One for each edge of the viewport.
constexpr int kSpareCells = 2;
constexpr int kFramesToSettle = 3;
constexpr float kAutoPaddingTopShare = 0.25f;
constexpr float kHighlightFalloff = 0.25f;
constexpr float kNoticeOutSeconds = 0.1f;
constexpr float kNoticeInSeconds = 0.5f;
constexpr float kNoticeDelay = 0.1f;

}  // namespace

void ScrollingList::Init() {
    // Runs once, from OnCreate or the first AddItemToList, whichever comes sooner.
    if (std::exchange(_init, true)) return;
    Check(ItemSize > 0, "A scrolling list needs an ItemSize");
    _horizontalLayout = Content->Get<HorizontalLayoutGroup>();
    _cachedLayoutPadding = _horizontalLayout->Padding;
    TemplateItem->GetNode().SetActive(false);
    _nothingUnlockedCanvasGroup = Find<CanvasGroup>("Viewport/NothingUnlocked");
    if (_nothingUnlockedCanvasGroup) _nothingUnlockedCanvasGroup->Alpha = 0;
}

void ScrollingList::ResetList() {
    Tween::KillAll(Content);
    ClearCaches();
    if (!_nothingUnlockedCanvasGroup) return;
    Tween::KillAll(_nothingUnlockedCanvasGroup);
    Tween::Fade(_nothingUnlockedCanvasGroup, 0, kNoticeOutSeconds).Eased(Ease::InOutQuad);
}

void ScrollingList::ClearCaches() {
    _cachedJumpIndex = -1;
    _cachedStartOffset = 0;
    _cachedScroll.reset();
}

void ScrollingList::ShowNothingUnlocked() {
    if (!_nothingUnlockedCanvasGroup) return;
    Tween::KillAll(_nothingUnlockedCanvasGroup);
    Tween::Fade(_nothingUnlockedCanvasGroup, 1, kNoticeInSeconds).Delay(kNoticeDelay).Eased(Ease::InOutQuad);
}

void ScrollingList::ShowRow(bool shown) {
    Content->GetNode().GetOrAdd<CanvasGroup>()->Alpha = shown ? 1 : 0;
}

void ScrollingList::AddItemToList(ListItemPtr item) {
    Init();
    ShowRow(false);
    const Ref<RectTransform> holder = Node::Create("HolderItem", Content)->Add<RectTransform>();
    holder->GetNode().SetLayer(Content->GetNode().Layer());
    holder->SetSizeDelta(Vec2(ItemSize));
    _scrollingItems.push_back(holder);
    _scrollingItemData.push_back(std::move(item));
    // Before the first settling the limit is still 0, so items get holders only; later the pool
    // grows until it reaches the limit.
    if (PoolSize() < _totalDisplayableItems) AddCell(ItemCount() - 1);

    // Just the first item of an empty list starts the settling, and the jump to it waits until
    // that is done.
    if (ItemCount() > 1) return;
    _canvasSettled = false;
    JumpToItem(0);
    _settling.Stop();
    _settling = RunTask(WaitUntilCanvasSettles());
}

void ScrollingList::RemoveItemFromList(int index) {
    if (!HasIndex(index)) return;
    const int centred = GetCurrentIndex();
    _scrollingItems[index]->GetNode().DestroyImmediate();
    _scrollingItems.erase(_scrollingItems.begin() + index);
    _scrollingItemData.erase(_scrollingItemData.begin() + index);
    // The cell in the destroyed holder died with it, so its reference has to go before the loop
    // reads it.
    std::erase(_availableItems, nullptr);
    for (const Ref<ScrollingListGameObject>& cell : _availableItems) {
        if (cell->Index > index) --cell->Index;
    }
    // Removing item 2 turns a selected 4 into 3; removing 4 itself leaves nothing selected.
    if (_selectedIndex >= index) _selectedIndex = _selectedIndex == index ? -1 : _selectedIndex - 1;
    LayoutController::Rebuild(Content);
    // True when the last item was centred. If the list is now empty the target is -1, which
    // ScrollTo ignores.
    if (centred >= ItemCount()) ScrollTo(ItemCount() - 1, DEFAULT_SCROLL_TIME, 0);
}

void ScrollingList::RemoveAll() {
    ClearCaches();
    _settling.Stop();
    for (const Ref<RectTransform>& holder : std::exchange(_scrollingItems, {})) holder->GetNode().DestroyImmediate();
    _scrollingItemData.clear();
    _availableItems.clear();
    _totalDisplayableItems = PoolSizeForWidth();
    _selectedIndex = -1;
    _currentState = ScrollingStates::Scrolling;
    _dragStarted = false;
    DestroyDroppedItem();
}

int ScrollingList::PoolSizeForWidth() const {
    // At 200 per item, a width of 1000 gives 5 + 2 = 7 cells, and 400 gives 4, raised to 5.
    const int size = std::max(kLeastPoolSize, RoundToInt(ListWidth() / ItemSize) + kSpareCells);
    Log::Info("What is scrolling items count {} {}", size, ItemCount());
    return size;
}

void ScrollingList::AddCell(int index) {
    const Ref<Node> node = Duplicate(TemplateItem, {.Parent = _scrollingItems[index]});
    node->SetActive(true);
    RectTransform& rect = RectTransform::Of(*node);
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetPivot(Vec2(0.5f));
    _availableItems.push_back(node->Get<ScrollingListGameObject>());
    MoveCell(*_availableItems.back(), index);
}

void ScrollingList::MoveCell(ScrollingListGameObject& cell, int index) {
    cell.GetNode().SetParent(_scrollingItems[index], Keep::Local);
    cell.GetNode().SetLocalScale(Vec3(1));
    RectTransform::Of(cell.GetNode()).SetAnchoredPosition({});
    cell.Index = index;
    cell.SetData(_scrollingItemData[index], index);
}

Ref<ScrollingListGameObject> ScrollingList::GetScrollObject(int index) const {
    const auto cell = std::ranges::find(_availableItems, index, [](const auto& each) { return each->Index; });
    return cell == _availableItems.end() ? nullptr : *cell;
}

Routine ScrollingList::WaitUntilCanvasSettles() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await NextFrame();

    SetupReusableItems();
    if (Data) {
        for (const ListItemPtr& item : Data->Items) AddItemToList(item);
    }
    const int fitting = FloorToInt(std::round(ViewportWidth()) / (ItemSize + _horizontalLayout->Spacing));
    // A viewport of 1000 with items of 180 and a spacing of 20 fits 5; one covered by UI leaves 4.
    MAX_ITEMS = std::max(MIN_ITEMS, fitting) - AmountOfItemsThatCanBeCoveredByUI;
    // Capped at the item count, because AddCell needs a holder for its index.
    if (MAX_ITEMS > PoolSize()) MAX_ITEMS = std::min(MAX_ITEMS, ItemCount());
    while (PoolSize() < MAX_ITEMS) AddCell(PoolSize());

    // Padded first, so that a waiting scroll aims at where its item ends up.
    FitPadding();
    _canvasSettled = true;
    ResetOffsets();
    // A row whose cells all fit stays still: with room for 5, a pool of 7 scrolls and one of 4
    // doesn't.
    _scrollEnabled = PoolSize() > MAX_ITEMS;

    co_await NextFrame();
    ShowRow(true);
    co_await NextFrame();
    EventOnCanvasSettled.Raise();
}

void ScrollingList::SetupReusableItems() {
    if (!_availableItems.empty()) return;
    _totalDisplayableItems = PoolSizeForWidth();
    while (PoolSize() < std::min(_totalDisplayableItems, ItemCount())) AddCell(PoolSize());
}

void ScrollingList::FitPadding() {
    LayoutPadding& padding = _horizontalLayout->Padding;
    if (UseAutoPadding) {
        padding.Left = padding.Right = RoundToInt((ListWidth() - ItemSize) / 2);
        padding.Top = RoundToInt(GetRectTransform().Height() * kAutoPaddingTopShare);
    } else if (PoolSize() > MAX_ITEMS) {
        // An earlier fit may have overwritten the authored padding.
        padding = _cachedLayoutPadding;
    } else {
        // Three items of 200 with a spacing of 20 take 640; in a viewport of 1000 that leaves 180
        // on each side.
        const float rowWidth = (ItemSize + _horizontalLayout->Spacing) * PoolSize() - _horizontalLayout->Spacing;
        padding.Left = padding.Right = std::abs(RoundToInt((ViewportWidth() - rowWidth) / 2));
    }
    LayoutController::Rebuild(Content);
}

void ScrollingList::Update() {
    if (_currentState == ScrollingStates::DraggingOut) return;
    const auto nearness = [this](const Node& holder) {
        // Falls by a quarter per world unit: 2 units off centre gives 0.5, so an
        // UnHighlightedScale of 0.8 yields a scale of 0.9.
        return 1 - kHighlightFalloff * std::abs(holder.Position().x - GetNode().Position().x);
    };
    for (const Ref<RectTransform>& holder : _scrollingItems) {
        holder->GetNode().SetLocalScale(Vec3(Lerp(UnHighlightedScale, 1.0f, nearness(holder->GetNode()))));
    }
    for (const Ref<ScrollingListGameObject>& cell : _availableItems) {
        cell->SetHighlight(nearness(_scrollingItems[cell->Index]->GetNode()));
        cell->SetSelected(ShowSelectedItem && cell->Index == _selectedIndex);
    }
}

// After the row has moved for this frame, so that a fling never shows an empty holder.
void ScrollingList::LateUpdate() {
    ScrollView::LateUpdate();
    UpdateLayout();
}

void ScrollingList::UpdateLayout() {
    if (!_canvasSettled || _availableItems.empty()) return;
    // The viewport's middle in the content's own coordinates: with a width of 1000 and the content
    // at -300 it is 800.
    const float centre = ViewportWidth() / 2 - ContentX();
    const auto distance = [&](int index) { return std::abs(HolderX(index) - centre); };
    // Counts a holder from the moment its edge enters: 600 for a viewport of 1000 and items of
    // 200.
    const float inView = (ViewportWidth() + ItemSize) / 2;
    for (int index = 0; index < ItemCount(); ++index) {
        if (distance(index) >= inView || GetScrollObject(index)) continue;
        const auto farthest =
            *std::ranges::max_element(_availableItems, {}, [&](auto cell) { return distance(cell->Index); });
        // Taking only from a cell farther out than this holder keeps two holders from trading one
        // cell back and forth when the pool is too small.
        if (distance(farthest->Index) > distance(index)) MoveCell(*farthest, index);
    }
}

}  // namespace Brackenloft::UI
