#pragma once

#include "app/framework/BrackenBehaviour.h"
#include "ui/scrolling/ScrollingListItem.h"

namespace Brackenloft::UI {
class ScrollingList;
}

/// A thing in the world that stands for an item of a list, follows a finger, and goes back when dropped on that list.
/// Its node carries a `BoxCollider2D`.
class DragAndDropItem : public BrackenBehaviour {
public:
    /// The sum of squared movements, in world units, from which a drag counts.
    static constexpr float MIN_DRAG_DIST = 0.0025f;

    Ref<platform::Camera> Camera;
    LayerMask DefaultLayer;
    LayerMask LayerToUseWhenDragging;
    Ref<Brackenloft::UI::ScrollingList> ScrollingList;
    ListItemPtr Data;
    Callback<> OnDragging, OnDragComplete, OnReturned;

    bool Dragging() const { return _dragging; }
    bool DragActive() const { return _dragActive; }
    bool IsOverlappingPoint(Vec3 worldPoint) const;
    void SetDragLimits(Vec2 min, Vec2 max) { _dragLimits = {min, max}; }
    /// Pins x, or else y, to the anchor's.
    void LockAxis(Vec3 anchor, bool lockX, bool lockY);
    /// Fits its collider generously round a box.
    void SetBounds(const Bounds& bounds);
    /// The layer of a one-layer mask; -1 for none.
    static int LayerMaskToLayer(LayerMask mask);
    /// For the node and its children, not deeper. A layer below 0 changes nothing.
    static void ChangeLayer(Node& node, int layer);

    void OnEnable() override;
    void OnDisable() override;
    void HandleInputDown(const TrackerPtr& tracker) override;
    void HandleInputUp(const TrackerPtr& tracker) override;
    void UpdateLoop() override;

private:
    void Release();

    bool _dragging = false;
    bool _dragActive = false;
    Vec3 _prevPosition;
    float _dist = 0;
    std::optional<std::pair<Vec2, Vec2>> _dragLimits;

    PLATFORM_COMPONENT(DragAndDropItem, BrackenBehaviour, (Camera, DefaultLayer, LayerToUseWhenDragging, ScrollingList))
};
