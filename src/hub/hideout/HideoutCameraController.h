#pragma once

#include "app/framework/BrackenBehaviour.h"
#include "hub/hideout/HideoutDraggableItem.h"

namespace platform {
class Material;
class MeshRenderer;
}  // namespace platform

/// The hideout's camera rig. It pans along the room, tells a tap on an item from a drag and from a swipe, carries items
/// over the grid, and finds a place for an item that was chosen with a tap.
class HideoutCameraController : public BrackenBehaviour {
public:
    enum class DraggingState { None, Carousel, Room };

    using HideoutEvent = Event<>;
    using HideoutItemControllerEvent = Event<HideoutDraggableItem&>;
    using HideoutPlacedEvent = Event<Vec3>;

    /// A drag ended where the item cannot stay; it is destroyed next.
    HideoutItemControllerEvent EventItemPutBack;
    /// A flat picture was released over the room.
    HideoutItemControllerEvent EventItemDropped;
    HideoutEvent EventItemDragged, EventItemTapped, EventItemPlaced;
    HideoutPlacedEvent EventItemSpawned;

    Ref<platform::Camera> Camera;
    Ref<platform::Camera> UICamera;
    /// The box that shows where a carried item would land.
    Ref<Node> PlacementCube;
    AssetPtr<Material> PlacementMaterial;
    LayerMask PlaceableLayers;
    LayerMask PickableLayers;
    /// World units a second, with an item held at the very edge of the screen.
    float ScrollSpeed = 3;
    /// Marks the top edge of the carousel.
    Ref<Node> CarouselBounds;

    /// Keeps the view within these walls, of which the first is the back wall.
    void ResizeRoom(const std::vector<Ref<MeshRenderer>>& walls);
    void SetPosition(float x);
    /// Without panning, the room's items cannot be picked up either.
    void EnableCameraPanning() { _canDragCamera = true; }
    void DisableCameraPanning() { _canDragCamera = false; }

    /// Carries a new item under a finger that is down already; `uiBased` is for a flat picture of the interface.
    void StartDraggingItem(Ref<HideoutDraggableItem> item, TrackerPtr tracker, bool uiBased);
    /// Lets go of whatever is held, as if the finger had lifted.
    void Release();
    /// Puts a new item down near the middle of the view, or destroys it and returns false.
    bool PlaceItem(Ref<HideoutDraggableItem> item);

    void Start() override;
    void Update() override;
    void HandleInputDown(const TrackerPtr& t) override;
    void HandleInputUp(const TrackerPtr& t) override;

private:
    void UpdateCamera();
    void UpdateDrag();
    void EnterCarouselState();
    void EnterRoomState();
    void CarryOverRoom();
    void ScrollAtEdges(float viewportX);
    void UpdatePlacementBox();
    void Drop(HideoutDraggableItem& item);
    /// Where a ray meets the room; the foot of a wall counts as the floor `standOff` in front of it.
    std::optional<CastHit> CastIntoRoom(const Ray& ray, float standOff) const;
    static bool SearchForPlace(HideoutDraggableItem& item, Vec3 start);

    std::vector<Ref<MeshRenderer>> WallMesh;
    bool _canDragCamera = true;
    bool _draggingCamera = false;
    /// The rig's last movement of a swipe, which carries on and fades.
    float _panInertia = 0;

    TrackerPtr _draggingTracker;
    /// Held under the finger, though perhaps not lifted yet.
    Ref<HideoutDraggableItem> _itemToDrag;
    DraggingState _currentState = DraggingState::None;
    bool _itemCanBePlaced = false;
    bool _uiBasedDragging = false;
    /// It came from the carousel, so it is lifted at once and never taken for a tap.
    bool _forcedDraggingItem = false;

    PLATFORM_COMPONENT(HideoutCameraController, BrackenBehaviour,
                       (Camera, UICamera, PlacementCube, PlacementMaterial, PlaceableLayers, PickableLayers,
                        ScrollSpeed, CarouselBounds))
};
