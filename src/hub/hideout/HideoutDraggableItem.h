#pragma once

#include "services/content/HideoutItemData.h"

namespace platform {
class BoxCollider;
struct CastHit;
}  // namespace platform

/// A decoration in a hideout, which knows where on the room's grid it may stand or hang. Its box collider is its
/// footprint: centred on its pivot, and whole units on every axis.
class HideoutDraggableItem : public Component {
public:
    /// The tags of the room's surfaces, and the tags and layers of the two kinds of item.
    static constexpr std::string_view kFloor = "HideoutFloor";
    static constexpr std::string_view kWall = "HideoutWall";
    static constexpr std::string_view kFloorItem = "HideoutFloorItem";
    static constexpr std::string_view kWallItem = "HideoutWallItem";

    std::string Name;
    /// The key of its template.
    std::string Prefab;
    bool RequiresWall = false;
    bool RequiresFloor = false;
    HideoutItemType ItemType = HideoutItemType::Floor;
    /// Where it is, or while it is carried, where it is heading.
    Vec3 Position;
    /// Where `CheckPlacement` tests it.
    Vec3 ValidPosition;

    /// The place on the grid of a box that rests against a surface; `offset` is from its lowest corner to its pivot.
    static Vec3 SnapToGrid(Vec3 point, Vec3 normal, Vec3 offset);
    /// Where the ray's first hit puts it, if that hit has the tag.
    std::optional<Vec3> SnapAlong(const Ray& ray, float length, LayerMask layers, std::string_view tag) const;
    Vec3 SnapTo(const CastHit& hit) const;

    /// Puts it where a saved room had it.
    void Restore(Vec3 position, float degrees);
    /// Whether it may stay at `ValidPosition`, which is then remembered as the place to put it down.
    bool CheckPlacement();
    /// Turns a floor item on to the next quarter that has room.
    void Tap();
    void Pickup();
    /// Puts it down at the last place that passed the check; false if none has.
    bool Place(bool animate);
    void ResetRotation();
    /// Ends its animations, so that it stands exactly where it belongs.
    void Settle();

    Vec3 Center() const;
    Vec3 Size() const;
    Vec3 Extents() const { return Size() / 2.0f; }
    void EnableCollider();
    void DisableCollider();

    void OnCreate() override;
    void Update() override;

private:
    bool IsSupported() const;
    void SetQuarterTurns(int quarterTurns);
    void Appear();

    Ref<BoxCollider> _collider;
    Vec3 _startColliderSize;
    std::optional<Vec3> _lastValidPlacement;
    int _quarterTurns = 0;
    bool _dragging = false;

    PLATFORM_COMPONENT(HideoutDraggableItem, Component, (RequiresWall, RequiresFloor))
};
