#pragma once

#include "app/view/BaseView.h"
#include "hub/hideout/HideoutScrollingListItem.h"

class CharacterHubAnimator;
class HideoutCameraController;
class HideoutDraggableItem;
struct HideoutRoomItem;
class PhotobombCharacterOverlay;
class VFXSpawner;

namespace platform {
class CanvasGroup;
class MeshRenderer;
struct PointerEvent;
class SpriteRenderer;
}  // namespace platform

namespace Brackenloft::UI {
class ScrollingList;
}

/// The selected hero's room, to be decorated from a carousel of rewards, repainted and photographed. An item is known
/// by its key everywhere. The room is saved when the player goes back.
class HideoutView : public BaseView {
public:
    using Entry = std::shared_ptr<HideoutScrollingListItemData>;

    /// Whose room it is when no hero is selected.
    GameCharacter DebugCharacter = GameCharacter::Zephyrin;
    Ref<HideoutCameraController> CameraController;
    /// The flat picture of a colour scheme that is being dragged.
    Ref<SpriteRenderer> DraggingItem;
    std::vector<Ref<MeshRenderer>> Walls, Floors;
    Ref<CanvasGroup> CameraFlash;
    Ref<::VFXSpawner> VFXSpawner;

    void OnShowStart(const Payload& payload) override;
    /// The show is complete only once the room has loaded.
    void OnShowComplete() override {}
    void OnHideStart() override;
    void Update() override;

    void StartTutorial() override;
    void DisableInputExcept(const std::string& uiToHighlight, const std::string& subUIToHighlight) override;
    void EnableInput() override;
    void CompleteTutorialStep() override;

    /// The index is a `HideoutItemType`.
    void SelectTab(int index);
    void SelectColours() { SelectTab(0); }
    void SelectWallItems() { SelectTab(1); }
    void SelectFloorItems() { SelectTab(2); }
    void SelectTrophy() { SelectTab(3); }
    bool HasPlacedItem(const std::string& name) const;
    /// Carries a colour scheme's picture under a finger, to be dropped on the room.
    void LoadWallpaperPrefab(const Entry& entry, TrackerPtr t);

private:
    /// One tab of the carousel.
    struct Tab {
        Ref<Node> Holder, Selected, Button, Highlight;
    };

    static GameCharacter Hero();
    Routine LoadLayout();
    Routine RestoreItem(HideoutRoomItem saved);
    /// Null if the view is being left, or if `alone` and an item of that name is in the room already.
    Task<Ref<HideoutDraggableItem>> CreateItem(std::string name, std::string prefab, bool alone);
    void Repaint(AssetPtr<HideoutItemData> scheme);
    Routine PlaceWallAndFloorTextures(AssetPtr<HideoutItemData> scheme);
    void SettleItems();
    void HandleGoBack();

    void SetUpCarousel();
    void OrderTabs(int index);
    void SetDataForTab(int index);
    /// Null unless its tab is showing.
    Entry FindEntry(const std::string& name) const;
    void UseScheme(const Entry& entry);
    void UnlockCarousel();
    void GiveBack(const std::string& name);
    Task<Ref<HideoutDraggableItem>> TakeItem(Entry entry);
    Routine PlaceItemOnTap(Entry entry);
    Routine LoadPrefab(Entry entry, int fingerId);
    void HandleItemClicked(const ListItemPtr& item, int index);
    void HandleItemDraggedOut(const ListItemPtr& item, int index, const PointerEvent& pointer);
    void HandleItemPutBackInCarousel(HideoutDraggableItem& item);
    void HandleItemDropped(HideoutDraggableItem& item);
    void HandleItemDragged();
    void HandleItemTapped() { UnlockCarousel(); }
    void HandleItemPlaced();
    void HandleItemSpawned(Vec3 position);

    void HandleCameraPressed();
    void TakeScreenshot();
    Routine DelayedTakeScreenshot();
    void ScreenshotTaken();
    void FailedToTakeScreenshot();
    /// False if the view has been left meanwhile.
    bool EndPhoto();

    std::vector<Tab> _tabs;
    HideoutItemType _shownTab = HideoutItemType::Colours;
    Ref<ScrollingList> _scrollingList;
    Ref<Node> _carouselLine;

    /// In the order they were placed.
    std::vector<Ref<HideoutDraggableItem>> _placedItems;
    /// The key of the colour scheme in use.
    std::string _previousUsedWallpaper;
    RoutineHandle _painting;
    bool _layoutLoaded = false;
    bool _leaving = false;
    Ref<CharacterHubAnimator> _characterHubAnimator;

    Ref<PhotobombCharacterOverlay> _photobombCharacterOverlay;
    bool _takingPhoto = false;

    PLATFORM_COMPONENT(HideoutView, BaseView, (DebugCharacter, CameraController, DraggingItem, CameraFlash, VFXSpawner))
};
