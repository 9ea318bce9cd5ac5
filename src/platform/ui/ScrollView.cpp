/*
 * Scrolls by changing the content's anchored position, from drags, the wheel and left-over
 * velocity. A drag places the content relative to where the drag began, while `LateUpdate`
 * measures its speed; with no finger holding it, `LateUpdate` lets it coast and spring back. All
 * three ways of moving ask `WayBack` how far they overshoot, measured in the view's own space.
 * Changes are announced from `LateUpdate`, so several moves in a frame raise one event.
 */
#include "platform/ui/ScrollView.h"

#include "platform/core/Time.h"

namespace platform {

namespace {

constexpr std::array kAxes{RectTransform::kHorizontal, RectTransform::kVertical};
/// How far content that is pulled past its end follows the finger at first.
constexpr float kRubber = 0.55f;
/// The rate, per second, at which content springs back to its end.
constexpr float kSpringRate = 12;
/// The rate, per second, at which the velocity takes on the finger's.
constexpr float kVelocityRate = 10;
// Slower than this, the content stops at once instead of creeping.
constexpr float kRestSpeed = 1;
// An overshoot up to this size is not sprung back, and a hidden length up to this size counts as
// nothing to scroll.
constexpr float kRestDistance = 0.1f;

float Stretched(float pull, float viewSize) {
    // The result nears the view's size but does not reach it, however long the pull. In a view of
    // 550, a pull of 100 gives 550 - 550 / 1.1 = 50.
    if (viewSize <= 0) return 0;
    return std::copysign(viewSize - viewSize / (std::abs(pull) * kRubber / viewSize + 1), pull);
}

}  // namespace

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position;
    if (!Content) return position;
    const Rect content = ContentInView(), view = View().GetRect();
    for (const int axis : kAxes) {
        const float hidden = content.Size()[axis] - view.Size()[axis];
        // A view from -100 to 100 over content from -300 to 100 hides 200, and (-100 + 300) / 200
        // gives 1, the far end. Content pulled past an end gives values outside 0 to 1.
        if (hidden > kRestDistance) position[axis] = (view.Min()[axis] - content.Min()[axis]) / hidden;
    }
    return position;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!Content || seconds <= 0) return;
    if (!_draggedBy) {
        Coast(seconds);
    } else if (Inertia) {
        // At 60 frames a second each frame takes in a sixth of the difference, so a finger that
        // rests before it lifts leaves little to fling.
        Velocity = Lerp(Velocity, (Content->AnchoredPosition() - _lastPosition) / seconds, seconds * kVelocityRate);
    }
    // The exchange stores the new position and yields the old one. It must follow the velocity
    // step, which needs the old one.
    if (std::exchange(_lastPosition, Content->AnchoredPosition()) != Content->AnchoredPosition()) {
        ValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::OnDisable() {
    _draggedBy.reset();
    Velocity = {};
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    // Sent on the press itself, so a touch stops a fling before any drag begins.
    Velocity = {};
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    // Measured in the view, which stays put while the content moves under the finger.
    const std::optional<Vec2> local = View().ScreenToLocal(pointer.Position);
    if (!Content || !local) return;
    // A second finger that begins a drag takes over, and the first one's moves are then ignored.
    _draggedBy = pointer.PointerId;
    _dragStart = *local;
    _contentAtDragStart = Content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    const std::optional<Vec2> local = View().ScreenToLocal(pointer.Position);
    if (_draggedBy != pointer.PointerId || !Content || !local) return;

    // Reckoned from the start of the drag, so the damping of earlier frames does not add up.
    Vec2 position = _contentAtDragStart + *local - _dragStart;
    const Vec2 back = WayBack(position - Content->AnchoredPosition());
    position += back;
    if (Movement == ScrollMovement::Elastic) {
        // The overshoot was taken out above and returns damped: pulled 100 past its end in a view
        // of 550, the content shows 50 past it.
        for (const int axis : kAxes) position[axis] -= Stretched(back[axis], View().Size()[axis]);
    }
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent& pointer) {
    if (_draggedBy == pointer.PointerId) _draggedBy.reset();
}

void ScrollView::OnScroll(const PointerEvent& pointer) {
    if (!Content) return;
    // Most mice have one wheel, which moves whichever way there is.
    const Vec2 notches = pointer.ScrollDelta;
    // With a sensitivity of 30, one notch of y moves the content by -30 in y, or by 30 in x if it
    // does not scroll vertically.
    const Vec2 shift = (Vertical ? -notches : Vec2(notches.y - notches.x, 0)) * ScrollSensitivity;
    MoveContent(Content->AnchoredPosition() + shift + WayBack(shift));
}

Rect ScrollView::ContentInView() const {
    const std::array<Vec3, 4> corners = Content->WorldCorners();
    const Node& view = View().GetNode();
    return Rect::FromCorners(view.InverseTransformPoint(corners[0]), view.InverseTransformPoint(corners[2]));
}

/// The move that would bring the content back between its ends, had it been moved by `shift`.
Vec2 ScrollView::WayBack(Vec2 shift) const {
    Vec2 back;
    const Vec3 scale = View().GetNode().WorldScale();
    // A view with a zero scale has no inverse through which to measure the content.
    if (Movement == ScrollMovement::Unrestricted || scale.x == 0 || scale.y == 0) return back;

    const Rect content = ContentInView(), view = View().GetRect();
    // Content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(view.Size() - content.Size(), 0.0f);
    // Small content is padded to the view's size: 60 wide in a view of 100 with pivot 0.5, it gets
    // 20 on each side and so rests centred.
    const Vec2 min = content.Min() + shift - spare * Content->Pivot();
    const Vec2 max = min + content.Size() + spare;
    for (const int axis : kAxes) {
        if (!Scrolls(axis)) continue;
        // The padded content is at least as large as the view, so only one end can lie inside it
        // and only one term counts.
        back[axis] = std::min(view.Min()[axis] - min[axis], 0.0f) + std::max(view.Max()[axis] - max[axis], 0.0f);
    }
    return back;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 now = Content->AnchoredPosition();
    Content->SetAnchoredPosition({Horizontal ? position.x : now.x, Vertical ? position.y : now.y});
}

void ScrollView::Coast(float seconds) {
    const Vec2 back = WayBack({});
    // The exponential makes the spring independent of the frame rate. At 60 frames a second it
    // closes about 18 percent of the gap each frame.
    const float spring = 1 - std::exp(-kSpringRate * seconds);
    Vec2 shift;
    for (const int axis : kAxes) {
        // Past an end the velocity dies at twice the spring's rate, so a fling soon gives way to
        // the pull back.
        Velocity[axis] *= back[axis] != 0 ? (1 - spring) * (1 - spring) : std::pow(DecelerationRate, seconds);
        if (!Inertia || std::abs(Velocity[axis]) < kRestSpeed) Velocity[axis] = 0;
        shift[axis] = Velocity[axis] * seconds + (std::abs(back[axis]) > kRestDistance ? back[axis] * spring : 0);
    }
    if (shift == Vec2()) return;
    // Only clamped content is stopped within the frame; elastic content may run past and is sprung
    // back in later ones.
    if (Movement == ScrollMovement::Clamped) shift += WayBack(shift);
    MoveContent(Content->AnchoredPosition() + shift);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    if (!Content) return;
    const Rect content = ContentInView(), view = View().GetRect();
    const float hidden = content.Size()[axis] - view.Size()[axis];
    if (hidden <= 0) return;

    Vec2 anchored = Content->AnchoredPosition();
    // Inverts `NormalizedPosition`: 0 brings the lower ends together, 1 the upper ones.
    anchored[axis] += view.Min()[axis] - position * hidden - content.Min()[axis];
    Content->SetAnchoredPosition(anchored);
    // Otherwise a running fling would carry the content on from the place just set.
    Velocity[axis] = 0;
}

}  // namespace platform
