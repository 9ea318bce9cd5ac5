#pragma once

#include <array>
#include <optional>

#include "platform/scene/Component.h"

namespace platform {

/// Gives a node a rectangle that hangs from anchors in its parent's rectangle, and keeps the node at its pivot.
class RectTransform final : public Component {
public:
    enum Axis { kHorizontal, kVertical };

    /// The node's rectangle. A node without one gets one that fills its parent.
    static RectTransform& Of(Node& node);

    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    /// How much larger it is than the span of its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(_anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, _anchoredPosition.y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({_anchoredPosition.x, y}); }
    void SetSizeDelta(Vec2 sizeDelta);

    /// In the node's own space, whose origin is the pivot.
    const Rect& GetRect() const { return _rect; }
    Vec2 Size() const { return _rect.Size(); }
    float Width() const { return _rect.width; }
    float Height() const { return _rect.height; }
    /// Gives it that size, whatever its anchors.
    void SetSize(Vec2 size);
    void SetSize(int axis, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // These see it as its canvas shows it.

    bool ContainsScreenPoint(Vec2 point) const;
    /// The point of its plane that lies under a screen point, in the node's own space.
    std::optional<Vec2> ScreenToLocal(Vec2 point) const;
    Vec2 ScreenCenter() const;

    void OnAttach() override;
    void OnFieldsChanged() override { Refresh(); }
    void OnMoved() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    void ApplyShorthand();
    void Refresh();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100, 100};
    /// Shorthand for content: both anchors at one point.
    std::optional<Vec2> _anchor;
    /// Shorthand for content: the left, bottom, right and top margins to the anchors, by default the parent's edges.
    std::optional<Vec4> _stretch;
    Rect _rect;
    /// Where it last put the node, and under which parent.
    Vec2 _placedAt;
    Ref<Node> _placedUnder;

    PLATFORM_COMPONENT(RectTransform, Component,
                       (("AnchorMin", _anchorMin), ("AnchorMax", _anchorMax), ("Pivot", _pivot),
                        ("AnchoredPosition", _anchoredPosition), ("SizeDelta", _sizeDelta), ("Anchor", _anchor),
                        ("Stretch", _stretch), ("At", _anchoredPosition), ("Size", _sizeDelta)))
};

}  // namespace platform
