/*
 * Turns touches and the wheel into calls on the handlers of the UI under them. Once a frame,
 * `Step` follows each touch: it finds the topmost graphic at its position, climbs to the nearest
 * node with an enabled handler, then runs hover, press, drag and release in that order. What a
 * touch hovers, pressed and may drag is kept in one record per touch id, which outlives the touch
 * until the next step begins.
 */
#include "platform/ui/PointerSystem.h"

#include <tuple>

#include "platform/core/Check.h"
#include "platform/input/Touchscreen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

/// Generous, because small fingers wobble as they tap.
constexpr float kDragThreshold = 20;

/// Greater for a canvas that is drawn later.
auto DrawOrder(const Canvas& canvas) {
    // The tuple compares from left to right, so a canvas without a camera beats all that have one.
    // An overlay camera takes the depth of the base camera that stacks it: second in the stack of
    // a base of depth 5, it gives depth 5 and place 2, which puts it after the base itself at
    // place 0.
    const Ref<Camera> camera = canvas.WorldCamera();
    float depth = camera ? camera->Depth : 0;
    ptrdiff_t placeInStack = 0;
    if (camera && camera->RenderType == CameraRenderType::Overlay) {
        for (const Ref<Camera>& base : Camera::All()) {
            const auto place = std::ranges::find(base->Stack, camera);
            if (base->RenderType != CameraRenderType::Base || place == base->Stack.end()) continue;
            // The first base found replaces the overlay's own depth, even with a lower one; after
            // that only a base of equal or greater depth does.
            if (placeInStack > 0 && base->Depth < depth) continue;
            depth = base->Depth;
            placeInStack = place - base->Stack.begin() + 1;
        }
    }
    return std::tuple(!camera, depth, placeInStack, canvas.SortingOrder(), camera ? -canvas.PlaneDistance : 0);
}

template <class Handler>
Ref<Node> NearestWith(const Ref<Node>& start) {
    // The search begins at the node itself, so a hit on a button's label reaches the button above
    // it.
    for (Node* node = start.Get(); node; node = node->RawParent()) {
        if (EnabledOn<Handler>(*node)) return node;
    }
    return nullptr;
}

template <class Handler>
void Tell(const Ref<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& pointer) {
    if (!node) return;
    // Each component is checked just before its call, so one that an earlier hook has switched off
    // is passed over.
    for (const Ref<Component>& component : node->GetAll<Component>()) {
        Handler* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->ActiveAndEnabled()) Guarded("a pointer event", [&] { (handler->*hook)(pointer); });
    }
}

Ref<Node> NodeAt(Vec2 point) {
    const Ref<Graphic> graphic = PointerSystem::GraphicAt(point);
    return graphic ? &graphic->GetNode() : nullptr;
}

}  // namespace

PointerSystem::PointerSystem() {
    Runtime::On(Phase::Pointer, {this, &PointerSystem::Step});
}

bool PointerSystem::IsOverUI(int touchId) const {
    const std::optional<PointerEvent> pointer = FindPointer(touchId);
    return pointer && pointer->Hit.WasSet();
}

std::optional<PointerEvent> PointerSystem::FindPointer(int touchId) const {
    // A touch that ended in this frame is still found, since its record goes only when the next
    // step begins.
    for (const Pointer& pointer : _pointers) {
        if (pointer.Data.PointerId == touchId) return pointer.Data;
    }
    return std::nullopt;
}

Ref<Graphic> PointerSystem::GraphicAt(Vec2 point) {
    const Canvas* top = nullptr;
    Ref<Graphic> topHit;
    for (const Canvas* canvas : Canvas::All()) {
        const Ref<Camera> camera = canvas->WorldCamera();
        // A canvas becomes `top` only once it is hit, so one that is missed hides nothing beneath
        // it. Among canvases of equal order the later in the list wins.
        if ((camera && !camera->ActiveAndEnabled()) || (top && DrawOrder(*canvas) < DrawOrder(*top))) continue;
        if (const Ref<Graphic> hit = canvas->GraphicAt(point)) top = canvas, topHit = hit;
    }
    return topHit;
}

void PointerSystem::Step() {
    // Erasing before the touches are followed gives a new touch that reuses an id a fresh record.
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.Ended; });
    for (const Touch& touch : Touchscreen::Touches()) Follow(touch);

    if (Touchscreen::WheelDelta() == Vec2()) return;
    const Vec2 at = Touchscreen::WheelPosition();
    const PointerEvent wheel{.Position = at, .ScrollDelta = Touchscreen::WheelDelta(), .Hit = NodeAt(at)};
    Tell(NearestWith<DragHandler>(wheel.Hit), &DragHandler::OnScroll, wheel);
}

void PointerSystem::Follow(const Touch& touch) {
    // `pointer` refers into the vector, so nothing may add or erase records while the hooks below
    // run.
    auto found = std::ranges::find(_pointers, touch.Id, [](const Pointer& each) { return each.Data.PointerId; });
    Pointer& pointer = found != _pointers.end() ? *found : _pointers.emplace_back();
    pointer.Data.PointerId = touch.Id;
    pointer.Data.Position = touch.Position;
    pointer.Data.PressPosition = touch.StartPosition;
    pointer.Data.Delta = touch.Delta;
    pointer.Data.Hit = NodeAt(touch.Position);

    // Hover comes first because a press takes over the hovered node. Drag comes before release, so
    // that a last movement can still turn a tap into a drag.
    Hover(pointer, NearestWith<PointerHandler>(pointer.Data.Hit));
    if (touch.Phase == TouchPhase::Began) Press(pointer);
    if (touch.Delta != Vec2()) Drag(pointer);
    if (touch.Phase == TouchPhase::Ended) Release(pointer);
}

void PointerSystem::Hover(Pointer& pointer, Ref<Node> target) {
    if (target == pointer.Hovered) return;
    // The new target is stored before either hook runs, and exit is told before enter.
    Tell(std::exchange(pointer.Hovered, target), &PointerHandler::OnPointerExit, pointer.Data);
    Tell(target, &PointerHandler::OnPointerEnter, pointer.Data);
}

void PointerSystem::Press(Pointer& pointer) {
    pointer.Pressed = pointer.Hovered;
    // Looked up apart from the pressed node: on a button in a scrolling list, the button is
    // pressed and the list is dragged. It stays the same until the touch ends, wherever the finger
    // goes.
    pointer.Dragged = NearestWith<DragHandler>(pointer.Data.Hit);
    Tell(pointer.Pressed, &PointerHandler::OnPointerDown, pointer.Data);
    Tell(pointer.Dragged, &DragHandler::OnPotentialDrag, pointer.Data);
}

void PointerSystem::Drag(Pointer& pointer) {
    if (!pointer.Dragged) return;
    if (!pointer.Data.Dragging) {
        // Measured straight from the press: at 19 it is still a tap, at 20 the drag begins. Once
        // begun, it goes on even if the finger returns.
        if (glm::distance(pointer.Data.Position, pointer.Data.PressPosition) < kDragThreshold) return;
        pointer.Data.Dragging = true;
        Tell(pointer.Dragged, &DragHandler::OnBeginDrag, pointer.Data);
        // A drag that belongs to another node ends the press without a click. Clearing `Pressed`
        // keeps `Release` from sending a second up. A node that both presses and drags, such as a
        // slider, keeps its press.
        if (pointer.Pressed != pointer.Dragged) {
            Tell(std::exchange(pointer.Pressed, nullptr), &PointerHandler::OnPointerUp, pointer.Data);
        }
    }
    Tell(pointer.Dragged, &DragHandler::OnDrag, pointer.Data);
}

void PointerSystem::Release(Pointer& pointer) {
    pointer.Ended = true;
    Tell(pointer.Pressed, &PointerHandler::OnPointerUp, pointer.Data);
    if (pointer.Data.Dragging) {
        Tell(pointer.Dragged, &DragHandler::OnEndDrag, pointer.Data);
    } else if (pointer.Pressed == pointer.Hovered) {
        Tell(pointer.Pressed, &PointerHandler::OnPointerClick, pointer.Data);
    }
    // Last, because the click test above still reads the hovered node.
    Hover(pointer, nullptr);
}

}  // namespace platform
