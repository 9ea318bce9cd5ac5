/*
 * Moves a world object with a finger and reports how the drag ended. A press asks the list to pick
 * an item, and only the picked one starts dragging; the update loop then follows the finger. The
 * release either gives the item's data back to the list and destroys the node, or leaves the node
 * where it was dropped.
 */
#include "ui/scrolling/DragAndDropItem.h"

#include "app/util/BKUtils.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "ui/scrolling/ScrollingList.h"

namespace {

constexpr float kBoundsMargin = 1.5f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

void DragAndDropItem::OnEnable() {
    if (ScrollingList) ScrollingList->RegisterDragAndDropItem(this);
}

void DragAndDropItem::OnDisable() {
    BrackenBehaviour::OnDisable();
    if (!ScrollingList) return;
    // A drag cut short here raises neither OnDragComplete nor OnReturned.
    if (_dragging) Release();
    ScrollingList->UnRegisterDragDropItem(this);
}

void DragAndDropItem::HandleInputDown(const TrackerPtr& tracker) {
    BrackenBehaviour::HandleInputDown(tracker);
    if (_dragging) return;
    ScrollingList->PressDragDropItem(tracker->Position());
    if (!ScrollingList->IsDraggingItem(this)) return;
    _dragging = true;
    _dist = 0;
    _prevPosition = Camera->ScreenToWorldPoint(tracker->Position());
    ChangeLayer(GetNode(), LayerMaskToLayer(LayerToUseWhenDragging));
}

void DragAndDropItem::UpdateLoop() {
    BrackenBehaviour::UpdateLoop();
    if (!_dragging) return;
    const Vec3 finger = Camera->ScreenToWorldPoint(_currentTracker->Position());
    // Moving by the finger's step, not to its position, keeps an item held off centre from jumping
    // to the finger.
    const Vec3 movement = finger - std::exchange(_prevPosition, finger);
    Vec3 position = GetNode().Position() + movement;
    if (_dragLimits) position = Vec3(glm::clamp(Vec2(position), _dragLimits->first, _dragLimits->second), position.z);
    GetNode().SetPosition(position);

    // Squares are summed, so one step of 0.06 adds 0.0036 and passes the threshold, while six of
    // 0.01 add just 0.0006.
    _dist += glm::dot(movement, movement);
    if (_dragActive || _dist < MIN_DRAG_DIST) return;
    Log::Info("Dragging Active");
    _dragActive = true;
    ScrollingList->DragDropItemDragged();
    OnDragging();
}

void DragAndDropItem::HandleInputUp(const TrackerPtr& tracker) {
    BrackenBehaviour::HandleInputUp(tracker);
    if (!_dragging) return;
    Release();
    if (!ScrollingList->PlaceItemBackInList(tracker->Position(), Data)) return OnDragComplete();
    // Raised while the node still exists. The drag is already released, so disabling the node does
    // not release it twice.
    OnReturned();
    GetNode().Destroy();
}

void DragAndDropItem::Release() {
    Log::Info("Dragging Stopped");
    _dragging = _dragActive = false;
    ChangeLayer(GetNode(), LayerMaskToLayer(DefaultLayer));
    ScrollingList->ReleaseDragDropItem(this);
}

int DragAndDropItem::LayerMaskToLayer(LayerMask mask) {
    return BKUtils::LayerMaskToInt(mask);
}

void DragAndDropItem::ChangeLayer(Node& node, int layer) {
    if (layer < 0) return;
    node.SetLayer(layer);
    for (const Ref<Node>& child : node.Children()) child->SetLayer(layer);
}

bool DragAndDropItem::IsOverlappingPoint(Vec3 worldPoint) const {
    return Get<BoxCollider2D>()->Contains(worldPoint);
}

void DragAndDropItem::LockAxis(Vec3 anchor, bool lockX, bool lockY) {
    if (lockX) return SetDragLimits({anchor.x, -kUnlimited}, {anchor.x, kUnlimited});
    if (lockY) SetDragLimits({-kUnlimited, anchor.y}, {kUnlimited, anchor.y});
}

void DragAndDropItem::SetBounds(const Bounds& bounds) {
    const Ref<BoxCollider2D> collider = Get<BoxCollider2D>();
    // A 2 by 1 box gets a 3 by 1.5 collider.
    collider->Size = bounds.Size() * kBoundsMargin;
    collider->Offset = bounds.Center() - GetNode().Position();
}
