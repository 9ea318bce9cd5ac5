/*
 * Keeps a decoration on whole grid units and decides where it may rest. A caller writes a
 * candidate into `ValidPosition` and runs `CheckPlacement`, which remembers a success in
 * `_lastValidPlacement`; `Place` then puts the item down there, whatever was tried since.
 * `Position` is the goal the node makes for, through `Update` during a drag and through tweens or
 * `Settle` otherwise. The collider must be off during a check, or the item would find its own box.
 */
#include "hub/hideout/HideoutDraggableItem.h"

#include "app/startup/Services.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "services/audio/SoundManager.h"

namespace {

/// Tested a little smaller than it is, an item may touch its neighbours.
constexpr float kTestedShare = 0.9f;
constexpr float kQuarterTurn = 90;
constexpr int kQuarters = 4;
constexpr float kTurnSeconds = 0.3f;
constexpr float kFollowRate = 10;
constexpr float kAppearSeconds = 0.4f;
constexpr float kAppearDelay = 0.2f;
constexpr float kAppearScale = 0.5f;
constexpr float kAppearDepth = 0.5f;

}  // namespace

void HideoutDraggableItem::OnCreate() {
    _collider = Get<BoxCollider>();
    _startColliderSize = _collider->Size;
    // `_lastValidPlacement` stays empty here, so `Place` fails until a check has passed or
    // `Restore` has run.
    Position = ValidPosition = GetNode().Position();
}

void HideoutDraggableItem::Update() {
    if (_dragging) GetNode().SetPosition(Lerp(GetNode().Position(), Position, Time::Delta() * kFollowRate));
}

Vec3 HideoutDraggableItem::Center() const {
    return _collider->Center;
}

Vec3 HideoutDraggableItem::Size() const {
    return _collider->Size;
}

void HideoutDraggableItem::EnableCollider() {
    _collider->SetEnabled(true);
}

void HideoutDraggableItem::DisableCollider() {
    _collider->SetEnabled(false);
}

Vec3 HideoutDraggableItem::SnapToGrid(Vec3 point, Vec3 normal, Vec3 offset) {
    // Rounds the lowest corner, not the pivot, so that odd and even sizes both fill whole cells. A
    // floor hit at (3.3, 0, -1.2) with offset (1, 0.5, 0.5) gives the corner (2.3, 0, -1.7),
    // rounded to (2, 0, -2), and so the pivot (3, 0.5, -1.5).
    const Vec3 corner = point - offset + Normalized(normal) * offset;
    return offset + Vec3(RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(corner.z));
}

Vec3 HideoutDraggableItem::SnapTo(const CastHit& hit) const {
    return SnapToGrid(hit.Point, hit.Normal, Extents() + Center());
}

std::optional<Vec3> HideoutDraggableItem::SnapAlong(const Ray& ray, float length, LayerMask layers,
                                                    std::string_view tag) const {
    const std::optional<CastHit> hit = Physics::Raycast(ray, length, layers);
    if (!hit || hit->GetNode().Tag() != tag) return std::nullopt;
    return SnapTo(*hit);
}

bool HideoutDraggableItem::CheckPlacement() {
    // Things on the floor and things on the wall may overlap each other, but nothing else.
    const std::string_view mayOverlap = RequiresWall ? kFloorItem : kWallItem;
    const Overlaps overlaps = Physics::OverlapBox(ValidPosition, Extents() * kTestedShare);
    for (const Ref<Collider>& other : overlaps) {
        if (other->GetNode().Tag() != mayOverlap) return false;
    }
    // An item that needs neither surface must lie over at least one wall item; the loop has
    // already turned down everything else.
    if (!(RequiresFloor || RequiresWall ? IsSupported() : !overlaps.empty())) return false;
    _lastValidPlacement = ValidPosition;
    return true;
}

bool HideoutDraggableItem::IsSupported() const {
    const LayerMask layers = Physics::kDefaultLayers;
    if (RequiresFloor && SnapAlong({ValidPosition, -kUp}, Size().y * kTestedShare, layers, kFloor)) return true;
    return RequiresWall && SnapAlong({ValidPosition, kForward}, std::max(Size().z, 1.0f), layers, kWall);
}

void HideoutDraggableItem::SetQuarterTurns(int quarterTurns) {
    _quarterTurns = quarterTurns % kQuarters;
    // Starts from the unturned size, so that repeated turns never swap the sides twice.
    _collider->Size = _startColliderSize;
    if (_quarterTurns % 2 != 0) std::swap(_collider->Size.x, _collider->Size.z);
}

void HideoutDraggableItem::Restore(Vec3 position, float degrees) {
    _lastValidPlacement = Position = ValidPosition = position;
    // 359 degrees rounds to 4 quarters, which wraps to 0.
    SetQuarterTurns(RoundToInt(Wrap(degrees, 360) / kQuarterTurn));
    Settle();
}

void HideoutDraggableItem::Settle() {
    if (_dragging) return;
    Node& node = GetNode();
    Tween::KillAll(&node);
    node.SetPosition(Position);
    node.SetEuler({0, _quarterTurns * kQuarterTurn, 0});
    node.SetLocalScale(Vec3(1));
    // `Appear` hides the node until its tween starts, so killing that tween early would leave it
    // hidden.
    node.SetActive(true);
}

void HideoutDraggableItem::ResetRotation() {
    const Vec3 footprint = Size();
    SetQuarterTurns(0);
    GetNode().SetRotation({});
    // The old place was only known to have room for it the other way round.
    if (Size() != footprint) _lastValidPlacement.reset();
}

void HideoutDraggableItem::Tap() {
    if (!RequiresFloor) return;
    Settle();
    DisableCollider();
    const int before = _quarterTurns;
    bool fits = false;
    int turns = before;
    // The fourth try is the quarter it began with, so an item with no other room spins full
    // circle.
    while (!fits && turns < before + kQuarters) {
        SetQuarterTurns(++turns);
        // A 2 by 1 item with its pivot at x 3 has its corner at 2, but at 2.5 once turned, so it
        // shifts half a unit. Each try starts from `Position`, so shifts don't add up.
        ValidPosition = SnapToGrid(Position, kUp, Extents());
        ValidPosition.y = Position.y;
        fits = CheckPlacement();
    }
    EnableCollider();
    if (!fits) {
        ValidPosition = Position;
        return;
    }

    Position = ValidPosition;
    Tween::Move(GetNode(), Position, kTurnSeconds).Eased(Ease::InOutQuad);
    Tween::RotateBy(GetNode(), {0, (turns - before) * kQuarterTurn, 0}, kTurnSeconds).Eased(Ease::InOutQuad);
    Services::Sound()->SFXChannel->Play(Sounds::swoosh);
}

void HideoutDraggableItem::Pickup() {
    // Must come before `_dragging` is set, since `Settle` does nothing during a drag.
    Settle();
    _dragging = true;
    DisableCollider();
    Services::Sound()->SFXChannel->Play(Sounds::UI_PickUp);
}

bool HideoutDraggableItem::Place(bool animate) {
    // The item still counts as dragged after this.
    if (!_lastValidPlacement) return false;
    if (!animate) {
        Services::Sound()->SFXChannel->Play(ValidPosition == *_lastValidPlacement ? Sounds::UI_Drop
                                                                                  : Sounds::UI_Drop_Error);
    }
    Position = ValidPosition = *_lastValidPlacement;
    _dragging = false;
    Settle();
    if (animate) Appear();
    return true;
}

// A floor item pops up out of the floor; a wall item grows on the wall.
void HideoutDraggableItem::Appear() {
    Node& node = GetNode();
    node.SetActive(false);
    node.SetLocalScale({kAppearScale, kAppearScale, RequiresFloor ? kAppearScale : 1});
    Tween::Scale(node, 1, kAppearSeconds).Eased(Ease::OutBack).Delay(kAppearDelay).OnStart(this, [this] {
        GetNode().SetActive(true);
    });
    if (!RequiresFloor) return;
    node.SetPosition(Position - kUp * kAppearDepth);
    Tween::Move(node, Position, kAppearSeconds).Eased(Ease::OutBack).Delay(kAppearDelay);
}
