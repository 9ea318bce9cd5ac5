#pragma once

#include "platform/ui/PointerEvent.h"
#include "platform/ui/Widget.h"

namespace platform {

/// What happens at the ends of the content.
enum class ScrollMovement { Unrestricted, Elastic, Clamped };
BOOST_DESCRIBE_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped)

/// Lets a finger drag and fling a content rectangle behind a viewport.
class ScrollView : public Widget, public DragHandler {
public:
    Ref<RectTransform> Content;
    /// Without one, its own rectangle is the viewport.
    Ref<RectTransform> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    /// The share of the velocity that is left after a second.
    float DecelerationRate = 0.135f;
    /// Canvas units to a notch of the wheel.
    float ScrollSensitivity = 30;
    /// In canvas units a second.
    Vec2 Velocity;
    /// Raised with the normalised position whenever the content has moved.
    Event<Vec2> ValueChanged;

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(RectTransform::kVertical, position); }

    void LateUpdate() override;
    void OnDisable() override;
    void OnPotentialDrag(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnScroll(const PointerEvent& pointer) override;

private:
    RectTransform& View() const { return Viewport ? *Viewport : GetRectTransform(); }
    bool Scrolls(int axis) const { return axis == RectTransform::kHorizontal ? Horizontal : Vertical; }
    Rect ContentInView() const;
    Vec2 WayBack(Vec2 shift) const;
    void MoveContent(Vec2 position);
    void Coast(float seconds);
    void SetNormalizedPosition(int axis, float position);

    std::optional<int> _draggedBy;
    Vec2 _dragStart;
    Vec2 _contentAtDragStart;
    Vec2 _lastPosition;

    PLATFORM_COMPONENT(ScrollView, Widget,
                       (Content, Viewport, Horizontal, Vertical, Movement, Inertia, DecelerationRate,
                        ScrollSensitivity))
};

}  // namespace platform
