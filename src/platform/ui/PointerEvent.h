#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// One finger as the UI sees it, in logical pixels.
struct PointerEvent {
    /// The id of its touch.
    int PointerId = 0;
    Vec2 Position;
    Vec2 PressPosition;
    /// The movement since the last frame.
    Vec2 Delta;
    /// Notches of the mouse wheel.
    Vec2 ScrollDelta;
    bool Dragging = false;
    /// The node of the topmost graphic under it.
    Ref<Node> Hit;
};

/// For components that can be pressed. The nearest such at or above the graphic that was hit gets the press, the
/// release, and a click if the finger lifts over it without having dragged something else.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// For components that can be dragged. The nearest such at or above the graphic that was pressed gets the drag.
class DragHandler {
public:
    /// On the press, before it is known to be a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace platform
