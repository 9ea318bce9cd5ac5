/*
 * Lets one touch either pan the hideout's camera or carry an item, and keeps the view within the
 * walls. HandleInputDown chooses between the two, Update carries the choice on each frame, and
 * Release ends it. An item starts in state None, when its touch may still turn out to be a tap or
 * a pan. From there it goes to Room, at full size with a placement box, or to Carousel, scaled for
 * the UI, and can switch between them until it is dropped.
 */
#include "hub/hideout/HideoutCameraController.h"

#include "app/util/GameObjectExtension.h"
#include "app/util/VectorExtension.h"
#include "app/view/ViewManager.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {

const Vec3 kCameraOffset{-0.15f, 2.5f, 8};
constexpr float kPixelsPerUnit = 120;
constexpr float kInertiaKept = 0.8f;
/// A touch on an item that is shorter than this is a tap, or if it moves far enough, a swipe.
constexpr float kLiftSeconds = 0.15f;
constexpr float kSwipePixels = 50;
/// The share of the screen's width, on either side, in which a carried item scrolls the room.
constexpr float kScrollZone = 0.3f;
constexpr Color kFits{0, 1, 0, 0.5f};
constexpr Color kDoesNotFit{1, 0, 0, 0.5f};

}  // namespace

void HideoutCameraController::Start() {
    BrackenBehaviour::Start();
    PlacementCube->SetActive(false);
}

void HideoutCameraController::Update() {
    // A touch can end without an input-up reaching this class. It is released first, because the
    // updates below read the tracker.
    if (_draggingTracker && !_draggingTracker->Alive()) Release();
    if (_itemToDrag) UpdateDrag();
    // Follows the drag, so that scrolling at the screen's edge is limited to the room in the same
    // frame.
    UpdateCamera();
    UpdatePlacementBox();
}

void HideoutCameraController::ResizeRoom(const std::vector<Ref<MeshRenderer>>& walls) {
    WallMesh = walls;
    Camera->GetNode().SetLocalPosition(kCameraOffset);
}

void HideoutCameraController::SetPosition(float x) {
    GetNode().SetPosition(VectorExtension::SetX(GetNode().Position(), x));
}

void HideoutCameraController::UpdateCamera() {
    if (WallMesh.empty()) return;
    // The camera moves against the finger, so the room seems to follow it: 60 pixels to the right
    // give -0.5 units.
    if (_draggingCamera) _panInertia = -_draggingTracker->DeltaPosition().x / kPixelsPerUnit;
    const float wanted = GetNode().Position().x + _panInertia;
    // Without a finger on the room, the pan dies away by a fifth per frame: 0.5, 0.4, 0.32.
    if (!_draggingCamera) _panInertia *= kInertiaKept;

    // Worked out afresh each frame, since the window may change its shape.
    Bounds room;
    for (const Ref<MeshRenderer>& wall : WallMesh) {
        room.Include(wall->WorldBounds().Min);
        room.Include(wall->WorldBounds().Max);
    }
    // The distance is measured from a centred camera, so that panning does not alter the computed
    // width of the view.
    const Vec3 centredCamera = VectorExtension::SetX(Camera->GetNode().Position(), kCameraOffset.x);
    const float halfView =
        Camera->HalfExtentsAt(glm::distance(WallMesh.front()->GetNode().Position(), centredCamera)).x;
    // With a half-width of 6 for the room and 4 for the view, reach is 2 and the node may go from
    // -1.85 to 2.15, which makes up for the camera's own offset of -0.15. A room narrower than the
    // view gives 0, and the camera stays centred.
    const float reach = std::max(room.Extents().x - halfView, 0.0f);
    const float x = std::clamp(wanted, -reach - kCameraOffset.x, reach - kCameraOffset.x);
    // At the end of the room the pan stops instead of pushing on against the limit.
    if (x != wanted) _panInertia = 0;
    SetPosition(x);
}

void HideoutCameraController::HandleInputDown(const TrackerPtr& t) {
    BrackenBehaviour::HandleInputDown(t);
    // While the camera is locked, items cannot be picked up here either, only through
    // StartDraggingItem.
    if (Services::View()->ArePopupsShowing() || _draggingTracker || !_canDragCamera) return;

    const auto hit = Physics::Raycast(Camera->ScreenPointToRay(t->Position()), Physics::kAnyDistance, PickableLayers);
    _itemToDrag = hit ? hit->GetNode().Get<HideoutDraggableItem>() : nullptr;
    _currentState = DraggingState::None;
    _draggingCamera = !_itemToDrag;
    _draggingTracker = t;
}

void HideoutCameraController::StartDraggingItem(Ref<HideoutDraggableItem> item, TrackerPtr tracker, bool uiBased) {
    // Ends a drag already under way with its own flags, before they are overwritten.
    Release();
    _draggingTracker = std::move(tracker);
    _itemToDrag = item;
    _uiBasedDragging = uiBased;
    // Counts as lifted from the start: it needs no holding time, and an early release drops it
    // instead of tapping it.
    _forcedDraggingItem = true;
    _currentState = DraggingState::None;
    // It starts under the finger, instead of flying there from where it was made.
    item->Position = UICamera->ScreenToWorldPoint(_draggingTracker->Position()) + kForward;
    item->Pickup();
    EventItemDragged.Raise();
}

void HideoutCameraController::UpdateDrag() {
    const Vec3 finger = _draggingTracker->Position();
    const Vec3 viewport = Camera::ScreenToViewportPoint(finger);
    const bool overCarousel = viewport.y < UICamera->WorldToViewportPoint(CarouselBounds->Position()).y;

    if (overCarousel || _uiBasedDragging) {
        EnterCarouselState();
        _itemToDrag->Position = UICamera->ScreenToWorldPoint(finger) + kForward;
        // Only a UI-based drag gets here away from the carousel, and it may be dropped there. Over
        // the carousel a release puts the item back.
        _itemCanBePlaced = !overCarousel;
    } else if (_forcedDraggingItem || _currentState != DraggingState::None ||
               _draggingTracker->TimeAlive() > kLiftSeconds) {
        EnterRoomState();
        CarryOverRoom();
        if (_canDragCamera) ScrollAtEdges(viewport.x);
    } else if (glm::distance(_draggingTracker->StartPosition(), finger) > kSwipePixels) {
        // The finger moved over 50 pixels before the item was lifted, so the touch turns into a
        // pan if the camera may move.
        _itemToDrag = nullptr;
        _draggingCamera = _canDragCamera;
    }
}

void HideoutCameraController::EnterCarouselState() {
    // exchange sets the state and returns the old one, so the steps below run on entry and not on
    // each frame.
    if (std::exchange(_currentState, DraggingState::Carousel) == DraggingState::Carousel) return;
    HideoutDraggableItem& item = *_itemToDrag;
    GameObjectExtension::SetLayerRecursively(item, Layers::kUI);
    const Vec3 size = item.Size();
    // A wall item is scaled by its longer side: 2 by 4 gives 1/4. A floor item takes its width if
    // that is no more than its height, else the smaller of height and depth: 3 wide, 2 high and 1
    // deep gives 1.
    const float floorSpan = size.x <= size.y ? size.x : std::min(size.y, size.z);
    item.GetNode().SetLocalScale(Vec3(1 / (item.RequiresFloor ? floorSpan : std::max(size.x, size.y))));
    item.ResetRotation();
}

void HideoutCameraController::EnterRoomState() {
    if (std::exchange(_currentState, DraggingState::Room) == DraggingState::Room) return;
    HideoutDraggableItem& item = *_itemToDrag;
    item.GetNode().SetLocalScale(Vec3(1));
    GameObjectExtension::SetLayerRecursively(item,
                                             Layers::Index(item.RequiresFloor ? item.kFloorItem : item.kWallItem));
    item.Pickup();
    // Lifts the ban left by a pass over the carousel; Place still decides on release.
    _itemCanBePlaced = true;
}

void HideoutCameraController::CarryOverRoom() {
    const std::optional<CastHit> hit = CastIntoRoom(Camera->ScreenPointToRay(_draggingTracker->Position()), 1);
    // Where the ray meets nothing, the item stays at its last position.
    if (!hit) return;
    HideoutDraggableItem& item = *_itemToDrag;
    item.Position = item.ValidPosition = item.SnapTo(*hit);
    if (item.CheckPlacement()) return;

    // Close to the surface it needs, the box jumps there while the item stays with the finger.
    if (item.RequiresFloor) {
        item.ValidPosition =
            item.SnapAlong({item.Position, -kUp}, 1, PlaceableLayers, item.kFloor).value_or(item.ValidPosition);
    }
    if (item.RequiresWall) {
        // For an item that needs both surfaces, a wall found here replaces the floor's position;
        // if none is found, that position stands.
        item.ValidPosition =
            item.SnapAlong({item.Position, kForward}, 1, PlaceableLayers, item.kWall).value_or(item.ValidPosition);
    }
}

std::optional<CastHit> HideoutCameraController::CastIntoRoom(const Ray& ray, float standOff) const {
    const std::optional<CastHit> hit = Physics::Raycast(ray, Physics::kAnyDistance, PlaceableLayers);
    if (!hit || hit->GetNode().Tag() == HideoutDraggableItem::kFloor) return hit;
    // The ray met something other than the floor. A second ray starts standOff back from that
    // point and looks down one unit, so an item near the foot of a wall lands on the floor in
    // front of it.
    const std::optional<CastHit> floor = Physics::Raycast({hit->Point - kForward * standOff, -kUp}, 1, PlaceableLayers);
    return floor ? floor : hit;
}

void HideoutCameraController::ScrollAtEdges(float viewportX) {
    // Zero in the middle of the screen. At 0.85 it is 0.15, half of the zone, which gives half of
    // ScrollSpeed; on the left it is negative.
    const float intoZone = viewportX - std::clamp(viewportX, kScrollZone, 1 - kScrollZone);
    SetPosition(GetNode().Position().x + intoZone / kScrollZone * ScrollSpeed * Time::Delta());
}

void HideoutCameraController::UpdatePlacementBox() {
    PlacementCube->SetActive(_itemToDrag && _currentState == DraggingState::Room);
    if (!PlacementCube->ActiveSelf()) return;
    PlacementCube->SetPosition(_itemToDrag->ValidPosition + _itemToDrag->Center());
    PlacementCube->SetLocalScale(_itemToDrag->Size());
    PlacementMaterial->Tint = _itemToDrag->CheckPlacement() ? kFits : kDoesNotFit;
}

void HideoutCameraController::HandleInputUp(const TrackerPtr& t) {
    BrackenBehaviour::HandleInputUp(t);
    if (t == _draggingTracker) Release();
}

void HideoutCameraController::Release() {
    _draggingTracker = nullptr;
    _draggingCamera = false;
    // Emptied before the item is tapped or dropped, so that handlers of those events find no item
    // being dragged.
    const Ref<HideoutDraggableItem> item = std::exchange(_itemToDrag, nullptr);
    if (!item) return;

    if (_currentState == DraggingState::None && !_forcedDraggingItem) {
        item->Tap();
        EventItemTapped.Raise();
    } else {
        Drop(*item);
    }
    _itemCanBePlaced = _forcedDraggingItem = _uiBasedDragging = false;
}

void HideoutCameraController::Drop(HideoutDraggableItem& item) {
    item.EnableCollider();
    // A UI-based item skips Place: away from the carousel it counts as dropped, and
    // EventItemDropped hands it on.
    if (_itemCanBePlaced && (_uiBasedDragging || item.Place(false))) {
        if (_uiBasedDragging) EventItemDropped.Raise(item);
        EventItemPlaced.Raise();
    } else {
        // Raised before the item is destroyed, so handlers can still read it. A UI-based item is
        // kept and has its position reset below.
        EventItemPutBack.Raise(item);
        if (!_uiBasedDragging) item.GetNode().Destroy();
    }
    if (_uiBasedDragging) item.Position = {};
}
