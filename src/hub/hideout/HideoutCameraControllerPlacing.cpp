#include "hub/hideout/HideoutCameraController.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace {

constexpr float kFloorStandOff = 0.5f;
/// The search begins this far in front of where the item would touch the wall.
constexpr float kSearchStandOff = 0.75f;
constexpr int kMostMoves = 1000;
constexpr int kMovesInRow = 100;
constexpr int kMovesPerWidening = 3;

}  // namespace

bool HideoutCameraController::PlaceItem(Ref<HideoutDraggableItem> item) {
    const Node& camera = Camera->GetNode();
    const std::optional<CastHit> hit = CastIntoRoom({camera.Position() + kUp, camera.Forward()}, kFloorStandOff);
    // It must not get in its own way.
    item->DisableCollider();
    if (!hit || !SearchForPlace(*item, item->SnapTo(*hit) - kForward * kSearchStandOff)) {
        item->GetNode().Destroy();
        return false;
    }
    item->EnableCollider();
    EventItemSpawned.Raise(item->ValidPosition);
    item->Place(/*animate=*/true);
    EventItemPlaced.Raise();
    return true;
}

// Swings ever wider to either side, then tries the next row: nearer on the floor, higher on the wall.
bool HideoutCameraController::SearchForPlace(HideoutDraggableItem& item, Vec3 start) {
    Vec3& spot = item.ValidPosition;
    const auto snapAlong = [&](Vec3 direction, std::string_view tag) {
        spot = item.SnapAlong({spot, direction}, Physics::kAnyDistance, Physics::kDefaultLayers, tag).value_or(spot);
    };
    spot = start;
    int step = 1;
    int counter = 1;
    for (int move = 0; move < kMostMoves; ++move) {
        if (item.CheckPlacement()) return true;
        if (item.RequiresFloor) snapAlong(-kUp, item.kFloor);
        if (item.RequiresWall) snapAlong(kForward, item.kWall);
        if (item.CheckPlacement()) return true;

        spot.x += counter % 2 == 1 ? -step : step;
        if (counter % kMovesPerWidening == 1) ++step;
        if (++counter < kMovesInRow) continue;
        step = counter = 0;
        start += item.RequiresFloor ? -kForward : kUp;
        spot = start;
    }
    return item.CheckPlacement();
}
