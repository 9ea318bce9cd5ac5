/*
 * Runs the hideout screen from loading a hero's room to saving it. `OnShowStart` starts
 * `LoadLayout`, which builds the room, restores its items one by one and paints it, and only then
 * sets `_layoutLoaded`. Each item made here goes through `CreateItem` into `_placedItems`, the
 * list that `HandleGoBack` turns into the saved layout. Loads can finish after the screen has
 * begun to close, so `_leaving` tells late arrivals to discard themselves. The tutorial methods
 * decide how far the carousel and camera respond.
 */
#include "hub/hideout/HideoutView.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/view/GameUIOverlay.h"
#include "app/view/tutorial/HelpingHand.h"
#include "hub/carousel/CharacterHubAnimator.h"
#include "hub/hideout/HideoutCameraController.h"
#include "hub/hideout/HideoutRoom.h"
#include "hub/hideout/PhotobombCharacterOverlay.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/hideout/HideoutService.h"
#include "progression/inventory/InventoryService.h"
#include "progression/rewards/RewardsService.h"
#include "progression/tutorial/TutorialStep.h"
#include "services/content/AddressablesService.h"
#include "services/device/ScreenshotManager.h"
#include "services/save/GameData.h"
#include "ui/BrackenUIButton.h"
#include "ui/scrolling/ScrollingList.h"

class CharacterHubView;

namespace {

const Vec3 kRoomPosition{-0.35f, 0, 0};
constexpr const char* kDefaultSchemeSuffix = "_wallpaper_default_WallpaperItemRewardData";
/// Where the camera stands while the tutorial points at things.
constexpr float kTutorialCameraX = 1;

void Cover(const std::vector<Ref<MeshRenderer>>& surfaces, const AssetPtr<Texture>& texture) {
    // Without a texture the surfaces keep what they show.
    if (!texture) return;
    for (const Ref<MeshRenderer>& surface : surfaces) surface->OwnMaterial()->SetTexture("_OverlayTexture", texture);
}

}  // namespace

GameCharacter HideoutView::Hero() {
    return Services::Data()->SelectedCharacter;
}

void HideoutView::OnShowStart(const Payload& payload) {
    BaseView::OnShowStart(payload);
    Touchscreen::SetMultiTouch(false);
    CameraFlash->Alpha = 0;
    CameraFlash->GetNode().SetActive(false);
    DraggingItem->GetNode().SetActive(false);
    // Must be settled before `LoadLayout` runs, because `Hero()` picks the room and its saved
    // data.
    if (Hero() == GameCharacter::None) Services::Data()->SelectedCharacter = DebugCharacter;
    Services::ScreenshotManager()->CreateTexture();

    GetButtonForName("CameraButton")->AddButtonPressedHandler(this, &HideoutView::HandleCameraPressed);
    SetUpCarousel();
    RequestOverlay<GameUIOverlay>({this, [](GameUIOverlay& topBar) {
                                       topBar.SetButtonsEnabled(/*back=*/true, /*settings=*/false, /*shop=*/false);
                                   }});
    RequestOverlay<PhotobombCharacterOverlay>(
        {this, [this](PhotobombCharacterOverlay& overlay) { _photobombCharacterOverlay = overlay; }});
    OverrideGoBack({this, &HideoutView::HandleGoBack});
    RunTask(LoadLayout());
}

Routine HideoutView::LoadLayout() {
    const AssetPtr<CharacterData> hero = Services::InventoryService()->GetUnlockedCharacter(Hero());
    const Ref<Node> model = co_await Services::Addressables()->InstantiateFromReference(
        hero ? hero->HideoutRoom : AssetReference{}, kRoomPosition, {}, Find("Room"));
    const Ref<HideoutRoom> room = model ? model->Get<HideoutRoom>() : nullptr;
    // Goes back with `_layoutLoaded` still false, so the saved room is not overwritten.
    if (!room) {
        Log::Error("{} has no hideout room", EnumName(Hero()));
        co_return RequestView<CharacterHubView>();
    }
    // The walls must be known before the camera can be limited to them and before any painting.
    Walls = room->Walls;
    Floors = room->Floors;
    CameraController->ResizeRoom(Walls);

    const HideoutRoomSaveData saved = Services::HideoutService()->GetRoomData(Hero());
    for (const HideoutRoomItem& item : saved.RoomItems) co_await RestoreItem(item);

    _previousUsedWallpaper = saved.Wallpaper.value_or("");
    // A room saved without a wallpaper gets the default one named after its hero, and that name is
    // what leaving will save.
    if (_previousUsedWallpaper.empty()) _previousUsedWallpaper = EnumName(Hero()) + kDefaultSchemeSuffix;
    const auto scheme = co_await Services::Addressables()->LoadAssetAsync<HideoutItemData>(_previousUsedWallpaper);
    if (scheme) {
        Services::RewardsService()->RewardUsed(Hero(), *scheme);
        co_await PlaceWallAndFloorTextures(scheme);
    }

    _characterHubAnimator = model->GetInChildren<CharacterHubAnimator>();
    SelectTab(0);
    // From here on the player may leave; earlier, a half-restored room would be saved over the
    // full one.
    _layoutLoaded = true;
    BaseView::OnShowComplete();
}

// The entry is taken by value, because a reference might not outlive the wait inside.
Routine HideoutView::RestoreItem(HideoutRoomItem saved) {
    // A saved room may hold one item twice, and comes back as it was saved.
    const Ref<HideoutDraggableItem> item = co_await CreateItem(saved.Name, saved.Prefab, /*alone=*/false);
    if (item) item->Restore({saved.X, saved.Y, saved.Z}, saved.Rotation);
}

Task<Ref<HideoutDraggableItem>> HideoutView::CreateItem(std::string name, std::string prefab, bool alone) {
    const Ref<Node> node = co_await Services::Addressables()->InstantiateFromReference(prefab, {}, {}, this);
    const Ref<HideoutDraggableItem> item = node ? node->Get<HideoutDraggableItem>() : nullptr;
    if (!item) Log::Warning("The hideout item {} could not be made from '{}'", name, prefab);
    // Checked after the load, not before it, since things may change meanwhile. If two requests
    // for the same item overlap, the first to finish is listed, and the second finds it there,
    // destroys its own node and returns null.
    if (!item || _leaving || (alone && HasPlacedItem(name))) {
        if (node) node->Destroy();
        co_return nullptr;
    }
    item->Name = name;
    item->Prefab = prefab;
    // Listed before it has a position; placing it is up to the caller.
    _placedItems.push_back(item);
    Services::RewardsService()->RewardUsed(Hero(), name);
    co_return item;
}

bool HideoutView::HasPlacedItem(const std::string& name) const {
    return std::ranges::any_of(_placedItems, [&](const Ref<HideoutDraggableItem>& item) { return item->Name == name; });
}

void HideoutView::SettleItems() {
    for (const Ref<HideoutDraggableItem>& item : _placedItems) item->Settle();
}

void HideoutView::Repaint(AssetPtr<HideoutItemData> scheme) {
    // Stops the earlier painting, so that a slow load cannot cover the newer choice with an older
    // one.
    _painting.Stop();
    _painting = RunTask(PlaceWallAndFloorTextures(std::move(scheme)));
}

Routine HideoutView::PlaceWallAndFloorTextures(AssetPtr<HideoutItemData> scheme) {
    Log::Info("Changing Wallpaper");
    const auto wallpaper = Services::Addressables()->LoadAssetFromReference<Texture>(scheme->Wallpaper);
    const auto flooring = Services::Addressables()->LoadAssetFromReference<Texture>(scheme->Flooring);
    // The walls change as soon as their texture is there, without waiting for the floor's.
    Cover(Walls, co_await wallpaper);
    Cover(Floors, co_await flooring);
}

void HideoutView::Update() {
    if (Keyboard::BackPressed()) GoBack();
}

void HideoutView::HandleGoBack() {
    if (!_layoutLoaded) return;
    Services::Analytics()->HideoutEnd("Exited");
    // The order matters: a held item ignores `Settle`, so it is let go first. Settling then ends
    // running animations, so that each item stands at its final place when the layout is saved.
    CameraController->Release();
    SettleItems();
    std::vector<PlacedHideoutItem> layout;
    for (const Ref<HideoutDraggableItem>& item : _placedItems) layout.push_back({item, item->Name, item->Prefab});
    Services::HideoutService()->SaveRoomLayout(layout, _previousUsedWallpaper);
    Services::Data()->Save();
    RequestView<CharacterHubView>();
}

void HideoutView::OnHideStart() {
    // Set first, so that an item still loading is destroyed on arrival and `StartTutorial` does
    // nothing any more.
    _leaving = true;
    Services::HelpingHand()->Hide();
    // Undoes the single-touch setting made when the screen was shown.
    Touchscreen::SetMultiTouch(true);
    _scrollingList->DisableScroll();
    CameraController->SetEnabled(false);
    EndPhoto();
    RequestOverlayClose<PhotobombCharacterOverlay>();
    Services::ScreenshotManager()->DestroyTexture();
    BaseView::OnHideStart();
}

void HideoutView::StartTutorial() {
    if (_leaving) return;
    BaseView::StartTutorial();
    // With no step, or one that leaves the other UI free, everything is unlocked again, including
    // what an earlier step had locked.
    if (!_currentTutorialStep || !_currentTutorialStep->LockOffOtherUI) {
        _scrollingList->ClearCachedBlock();
        _scrollingList->EnableScroll();
        _scrollingList->EnableDragOutItems();
        return CameraController->EnableCameraPanning();
    }

    // The camera is put at a fixed place and held there, so that what the tutorial points at
    // cannot slide away.
    CameraController->SetPosition(kTutorialCameraX);
    CameraController->DisableCameraPanning();
    _scrollingList->DisableScrollButAllowDragAndDrop();
    // The list stays still during a locking step, and items come out of it only if the step shows
    // the drag hand or highlights something other than a button.
    if (_currentTutorialStep->ShowDragHand || _currentTutorialStep->HighlightNonButtonUI) {
        _scrollingList->EnableDragOutItems();
    } else {
        _scrollingList->DisableDragOutItems();
    }
}

void HideoutView::DisableInputExcept(const std::string& uiToHighlight, const std::string&) {
    // This one name blocks dragging items out; any other highlight leaves it possible.
    if (uiToHighlight == "FloorItemsUnselected") return _scrollingList->DisableDragOutItems();
    _scrollingList->EnableDragOutItems();
}

void HideoutView::EnableInput() {
    _scrollingList->EnableDragOutItems();
}

void HideoutView::CompleteTutorialStep() {
    BaseView::CompleteTutorialStep();
    // Looks at the step as the base class has left it; with none, there is no celebration and
    // dragging stays as it was.
    if (!_currentTutorialStep) return;
    // Null until the room has loaded, and also if the room's model holds no such animator.
    if (_characterHubAnimator) _characterHubAnimator->PlayCelebration();
    _scrollingList->DisableDragOutItems();
}
