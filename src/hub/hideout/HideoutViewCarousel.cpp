/*
 * Fills the carousel with the rewards of one kind at a time and turns taps and drags on them into
 * items in the room or a new colour scheme. SetUpCarousel must run before a tab is selected, since
 * it finds the tabs and the list and joins the events of the list and the camera controller to the
 * handlers here. Loading an item takes time, so results are matched to the list by key when they
 * arrive. `_placedItems` and `_previousUsedWallpaper` decide which entries count as taken when a
 * tab is filled.
 */
#include <ranges>

#include "app/framework/InputManager.h"
#include "app/view/tutorial/HelpingHand.h"
#include "hub/hideout/HideoutCameraController.h"
#include "hub/hideout/HideoutView.h"
#include "platform/render/SpriteRenderer.h"
#include "progression/rewards/RewardsService.h"
#include "runner/effects/VFXSpawner.h"
#include "services/audio/SoundManager.h"
#include "services/content/ImageExtension.h"
#include "ui/BrackenUIButton.h"
#include "ui/scrolling/ScrollingList.h"

namespace {

/// In the order of `HideoutItemType`.
constexpr std::array kTabNames{"Colours", "WallItems", "FloorItems", "Trophy"};
// Read with the same index as `kTabNames`, so a new tab needs an entry at the same place in both
// arrays.
constexpr std::array kTabHandlers{&HideoutView::SelectColours, &HideoutView::SelectWallItems,
                                  &HideoutView::SelectFloorItems, &HideoutView::SelectTrophy};
constexpr float kSlideInOffset = 500;
constexpr float kSlideInSeconds = 1;

// Takes the list by value, because SelectTab filters one list of unseen rewards again for each tab
// and needs it whole.
RewardsService::Items OfKind(RewardsService::Items items, int kind) {
    std::erase_if(items, [kind](const auto& item) { return static_cast<int>(item->HideoutItemType) != kind; });
    return items;
}

}  // namespace

void HideoutView::SetUpCarousel() {
    const Ref<Node> tabs = Find("UICanvas/SafeArea/Carousel/Tabs");
    for (const std::string name : kTabNames) {
        const Ref<Node> holder = tabs->Find(name + "Tab");
        const Ref<Node> button = holder->Find(name + "Unselected");
        // Read before the push below, so the first tab gets index 0 and with it SelectColours.
        const int index = static_cast<int>(_tabs.size());
        button->Get<BrackenUIButton>()->AddButtonPressedHandler(this, kTabHandlers[index]);
        _tabs.push_back({holder, holder->Find("Selected"), button, button->Find("Highlight")});
    }
    _carouselLine = tabs->Find("CarouselLine");

    _scrollingList = Find<ScrollingList>("UICanvas/SafeArea/Carousel/Scrolling List");
    _scrollingList->ItemClicked.Add(this, &HideoutView::HandleItemClicked);
    _scrollingList->ItemDraggedOut.Add(this, &HideoutView::HandleItemDraggedOut);
    CameraController->EventItemPutBack.Add(this, &HideoutView::HandleItemPutBackInCarousel);
    CameraController->EventItemDropped.Add(this, &HideoutView::HandleItemDropped);
    CameraController->EventItemDragged.Add(this, &HideoutView::HandleItemDragged);
    CameraController->EventItemTapped.Add(this, &HideoutView::HandleItemTapped);
    CameraController->EventItemPlaced.Add(this, &HideoutView::HandleItemPlaced);
    CameraController->EventItemSpawned.Add(this, &HideoutView::HandleItemSpawned);
}

void HideoutView::SelectTab(int index) {
    // Fetched before SetDataForTab reports the rewards of the chosen tab as used, so the
    // highlights show what was unseen when the tab was pressed.
    const RewardsService::Items unseen = Services::RewardsService()->GetUnseenHideoutItems(Hero());
    for (int i = 0; i < std::ssize(_tabs); ++i) {
        _tabs[i].Selected->SetActive(i == index);
        _tabs[i].Button->SetActive(i != index);
        _tabs[i].Highlight->SetActive(!OfKind(unseen, i).empty());
    }
    OrderTabs(index);
    SetDataForTab(index);
}

// The tabs fan out behind the selected one, which alone lies in front of the line.
void HideoutView::OrderTabs(int index) {
    // Later siblings lie further in front. With index 1 of four tabs, moving each to place 0 in
    // turn leaves 3, 2, 1, 0; the neighbours 0 and 2, the line and the selected tab then go last,
    // which gives 3, 0, 2, line, 1. With index 3 the tabs keep their own order and the result is
    // 0, 1, 2, line, 3.
    const int count = static_cast<int>(_tabs.size());
    for (const Tab& tab : _tabs) tab.Holder->SetSiblingIndex(index < count / 2 ? 0 : count);
    if (index > 0) _tabs[index - 1].Holder->SetAsLastSibling();
    if (index + 1 < count) _tabs[index + 1].Holder->SetAsLastSibling();
    _carouselLine->SetAsLastSibling();
    _tabs[index].Holder->SetAsLastSibling();
}

void HideoutView::SetDataForTab(int index) {
    RewardsService& rewards = *Services::RewardsService();
    const RewardsService::Items unseen = rewards.GetUnseenHideoutItems(Hero());
    // Sorted from the highest priority down; items of equal priority stay in the order in which
    // the service gave them.
    std::multimap<int, AssetPtr<HideoutItemData>, std::greater<>> byPriority;
    for (const AssetPtr<HideoutItemData>& item : OfKind(rewards.GetHideoutItems(Hero()), index)) {
        // An unseen item that already stands in the room is not highlighted. A highlighted one
        // gets the largest int as its priority and so comes before items with a lower authored
        // one.
        item->HighlightInCarousel = std::ranges::count(unseen, item) > 0 && !HasPlacedItem(item->Key());
        item->InternalCarouselPriority =
            item->HighlightInCarousel ? std::numeric_limits<int>::max() : item->CarouselPriority;
        byPriority.emplace(item->InternalCarouselPriority, item);
    }

    // Set before the early return for an empty tab, so that UnlockCarousel and FindEntry's callers
    // work with the tab that is really showing.
    _shownTab = static_cast<HideoutItemType>(index);
    _scrollingList->ResetList();
    if (_scrollingList->ItemCount() > 0) _scrollingList->RemoveAll();
    if (byPriority.empty()) return _scrollingList->ShowNothingUnlocked();

    for (const auto& [priority, item] : byPriority) {
        const Entry entry = std::make_shared<HideoutScrollingListItemData>();
        entry->Name = item->Key();
        // Zero marks an item as taken, either as the current scheme or by standing in the room.
        // GiveBack relies on this zero to tell whether there is something to return.
        entry->AmountInCarousel = item->Key() == _previousUsedWallpaper || HasPlacedItem(item->Key()) ? 0 : 1;
        entry->Icon = item->Sprite;
        entry->Prefab = item->Prefab;
        entry->HighlightInCarousel = item->HighlightInCarousel;
        entry->ItemData = item;
        // Filling the tab is enough to report a reward as used, whether or not the player picks
        // it. The highlight was worked out beforehand from the list fetched at the top.
        rewards.RewardUsed(Hero(), *item);
        _scrollingList->AddItemToList(entry);
    }
    _scrollingList->SetStartOffsetPosition(kSlideInOffset);
    _scrollingList->ScrollTo(0, kSlideInSeconds, 0);
    if (_currentTutorialStep) _scrollingList->DisableScrollButAllowDragAndDrop();
    // Set after the tutorial's call, so this line has the last word and the colours stay tap-only
    // during a tutorial step too.
    _scrollingList->AllowDragAndDrop = _shownTab != HideoutItemType::Colours;
}

// Compares keys, not pointers, because SetDataForTab makes new entries each time; one held across
// a change of tab is no longer in the list.
HideoutView::Entry HideoutView::FindEntry(const std::string& name) const {
    for (const ListItemPtr& item : _scrollingList->ScrollingItemData()) {
        const Entry entry = std::static_pointer_cast<HideoutScrollingListItemData>(item);
        if (entry->Name == name) return entry;
    }
    return nullptr;
}

void HideoutView::UnlockCarousel() {
    // Colour schemes are only ever tapped.
    _scrollingList->AllowDragAndDrop = _shownTab != HideoutItemType::Colours;
    _scrollingList->EnableScroll();
}

void HideoutView::HandleItemClicked(const ListItemPtr& item, int) {
    const Entry entry = std::static_pointer_cast<HideoutScrollingListItemData>(item);
    if (entry->ItemData->HideoutItemType == HideoutItemType::Colours) {
        UseScheme(entry);
        CompleteTutorialStep();
    } else {
        Log::Info("Tapped on item {}", entry->Name);
        if (_scrollingList->AllowDragAndDrop) RunTask(PlaceItemOnTap(entry));
    }
    Services::Sound()->SFXChannel->Play(Sounds::SndButton1);
}

void HideoutView::UseScheme(const Entry& entry) {
    entry->HighlightInCarousel = false;
    // The old scheme goes back before the new one is taken. If both are the same, it is returned
    // and taken again; the other way round it would end up back in the list while in use.
    _scrollingList->PlaceItemBackInList(FindEntry(_previousUsedWallpaper));
    _scrollingList->UseItemInList(entry);
    _previousUsedWallpaper = entry->Name;
    Repaint(entry->ItemData);
}

// The entry is a shared pointer taken by value, so it outlives the wait even if a change of tab
// empties the list meanwhile.
Task<Ref<HideoutDraggableItem>> HideoutView::TakeItem(Entry entry) {
    entry->HighlightInCarousel = false;
    // A quick second tap asks for an item again while it still loads.
    const Ref<HideoutDraggableItem> item = co_await CreateItem(entry->Name, entry->Prefab.Key, /*alone=*/true);
    if (item) item->ItemType = entry->ItemData->HideoutItemType;
    // An item that is still appearing does not yet take up its room.
    SettleItems();
    co_return item;
}

Routine HideoutView::PlaceItemOnTap(Entry entry) {
    const Ref<HideoutDraggableItem> item = co_await TakeItem(entry);
    if (!item) co_return;
    if (CameraController->PlaceItem(item)) {
        // The entry is used up only on success, so a refused item needs no return to the list,
        // just removal from `_placedItems`.
        _scrollingList->UseItemInList(FindEntry(entry->Name));
    } else {
        Services::Sound()->SFXChannel->Play(Sounds::UI_Drop_Error);
        std::erase(_placedItems, item);
        UnlockCarousel();
    }
}

// Scrolling stays off until the drag ends in a handler that calls UnlockCarousel. Only the
// pointer's id is handed on, since the event is a reference and the loading may outlast this call.
void HideoutView::HandleItemDraggedOut(const ListItemPtr& item, int, const PointerEvent& pointer) {
    _scrollingList->DisableScroll();
    RunTask(LoadPrefab(std::static_pointer_cast<HideoutScrollingListItemData>(item), pointer.PointerId));
    Services::HelpingHand()->Stop();
}

Routine HideoutView::LoadPrefab(Entry entry, int fingerId) {
    const Ref<HideoutDraggableItem> item = co_await TakeItem(entry);
    // Asked for after the wait, because the finger may have been lifted while the prefab loaded.
    // Without a finger there is nothing to drag, so the new item is removed and its entry given
    // back.
    const TrackerPtr finger = Services::Input()->GetTracker(fingerId);
    if (item && finger) co_return CameraController->StartDraggingItem(item, finger, /*uiBased=*/false);

    if (item) {
        // Must come before GiveBack, which does not return an entry whose item still counts as
        // placed.
        std::erase(_placedItems, item);
        item->GetNode().Destroy();
    }
    GiveBack(entry->Name);
}

void HideoutView::LoadWallpaperPrefab(const Entry& entry, TrackerPtr t) {
    DraggingItem->GetNode().SetActive(true);
    ImageExtension::SetSprite(DraggingItem, entry->Icon);
    // One picture object serves for all schemes, so name, prefab and type are overwritten for each
    // drag; HandleItemDropped reads the name and type back from it.
    const Ref<HideoutDraggableItem> item = DraggingItem->Get<HideoutDraggableItem>();
    item->Name = entry->Name;
    item->Prefab = entry->Icon.Key;
    item->ItemType = entry->ItemData->HideoutItemType;
    CameraController->StartDraggingItem(item, std::move(t), /*uiBased=*/true);
}

void HideoutView::GiveBack(const std::string& name) {
    const Entry entry = FindEntry(name);
    // Dragging an item that is already in the room yields no new one, and its entry stays at zero
    // because the first still stands there. An entry that was not used up is not returned a second
    // time.
    if (entry && entry->AmountInCarousel == 0 && !HasPlacedItem(name)) _scrollingList->PlaceItemBackInList(entry);
    UnlockCarousel();
    // The drag stopped the helping hand, so its step begins again.
    _currentTutorialStep = nullptr;
    StartTutorial();
}

void HideoutView::HandleItemPutBackInCarousel(HideoutDraggableItem& item) {
    DraggingItem->GetNode().SetActive(false);
    std::erase(_placedItems, Ref<HideoutDraggableItem>(item));
    GiveBack(item.Name);
}

void HideoutView::HandleItemDropped(HideoutDraggableItem& item) {
    Log::Info("Item Dropped {}", EnumName(item.ItemType));
    DraggingItem->GetNode().SetActive(false);
    const Entry entry = FindEntry(item.Name);
    // Only a scheme takes effect here. If its tab is no longer showing there is no entry, and the
    // room keeps its colours.
    if (entry && item.ItemType == HideoutItemType::Colours) UseScheme(entry);
    UnlockCarousel();
}

void HideoutView::HandleItemDragged() {
    // Taps on room items are ignored as well until UnlockCarousel runs, because HandleItemClicked
    // tests the same flag.
    _scrollingList->AllowDragAndDrop = false;
}

void HideoutView::HandleItemPlaced() {
    CompleteTutorialStep();
    CameraController->EnableCameraPanning();
    UnlockCarousel();
}

void HideoutView::HandleItemSpawned(Vec3 position) {
    VFXSpawner->SpawnVFX(position, this);
}
