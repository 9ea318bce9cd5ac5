/*
 * Works out a node's rectangle and local position from its anchors, pivot, offset and size and
 * from its parent's rectangle. The setters store their value and end in `Refresh`, which places
 * the node and passes a changed rectangle on to the children. `OnMoved` goes the other way and
 * turns a new node position into an offset. Parent and child rectangles find each other as the
 * drivers of their nodes, so one takes part only after `OnAttach`.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace platform {

namespace {

const Vec2 kMiddle{0.5f, 0.5f};
constexpr float kEdgeOn = 1e-6f;

RectTransform* RectOn(const Node& node) {
    return dynamic_cast<RectTransform*>(node.Driver());
}

}  // namespace

RectTransform& RectTransform::Of(Node& node) {
    if (RectTransform* attached = RectOn(node)) return *attached;
    // Serves a node whose rectangle is there but does not drive it yet.
    if (const Ref<RectTransform> authored = node.Get<RectTransform>()) return *authored;

    RectTransform& added = *node.Add<RectTransform>();
    // Anchors at the parent's corners and no extra size fill the parent, in place of the default
    // 100 by 100 at its middle.
    added.SetAnchors({0, 0}, {1, 1});
    added.SetSizeDelta({});
    return added;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    _anchoredPosition = position;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetSize(Vec2 size) {
    // Reverses the size formula of `Refresh`: in a parent 200 wide, anchors at 0.25 and 0.75 span
    // 100, so a width of 150 needs a delta of 50.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

void RectTransform::SetSize(int axis, float size) {
    _sizeDelta[axis] = size - ParentRect().Size()[axis] * (_anchorMax - _anchorMin)[axis];
    Refresh();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = _rect.Min(), max = _rect.Max();
    const Node& node = GetNode();
    return {node.TransformPoint({min, 0}), node.TransformPoint({min.x, max.y, 0}), node.TransformPoint({max, 0}),
            node.TransformPoint({max.x, min.y, 0})};
}

bool RectTransform::ContainsScreenPoint(Vec2 point) const {
    const std::optional<Vec2> local = ScreenToLocal(point);
    return local && _rect.Contains(*local);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 point) const {
    const Ref<Canvas> canvas = GetInParent<Canvas>();
    // Without a canvas, screen coordinates are taken as world x and y.
    const Ray ray = canvas ? canvas->ScreenToRay(point) : Ray{Vec3(point, 0), kForward};

    // Solved from the x and y axes alone, so that a z scale of zero does no harm.
    const Mat4& world = GetNode().WorldMatrix();
    const Vec3 x(world[0]), y(world[1]);
    const Vec3 normal = glm::cross(x, y);
    const float facing = glm::dot(normal, ray.Direction);
    // Comparing with the normal's length makes the test independent of scale. A zero x or y scale
    // gives a zero normal, which `<=` catches before the division.
    if (std::abs(facing) <= kEdgeOn * glm::length(normal)) return std::nullopt;

    // Cramer's rule for the ray's meeting with the plane. With unit axes, a ray along z and an
    // offset of (3, 4, -10), the two products are 3 and 4 and `facing` is 1, which gives (3, 4).
    const Vec3 offset = ray.Origin - Vec3(world[3]);
    return Vec2(glm::dot(glm::cross(offset, y), ray.Direction), glm::dot(glm::cross(x, offset), ray.Direction)) /
           facing;
}

Vec2 RectTransform::ScreenCenter() const {
    const Vec3 center = GetNode().TransformPoint({_rect.Center(), 0});
    const Ref<Canvas> canvas = GetInParent<Canvas>();
    return canvas ? canvas->WorldToScreen(center) : Vec2(center);
}

void RectTransform::OnAttach() {
    // First, because the test below and `Refresh` read the anchors that it writes.
    ApplyShorthand();
    Node& node = GetNode();
    node.SetDriver(this);
    // A rectangle that says nothing about its place stays where its node is.
    if (_anchorMin == kMiddle && _anchorMax == kMiddle && _anchoredPosition == Vec2() && !node.RawParent()) {
        _anchoredPosition = Vec2(node.LocalPosition());
    }
    Refresh();
}

void RectTransform::OnMoved() {
    const Vec2 position(GetNode().LocalPosition());
    // A new parent with an unchanged local position keeps the offset, and the node is placed anew.
    // Otherwise the position wins: moved to x 130 with its anchor point at 100, the node gets an
    // offset of 30.
    const bool onlyReparented = GetNode().Parent() != _placedUnder && position == _placedAt;
    if (!onlyReparented) _anchoredPosition = position - AnchorPoint(ParentRect());
    Refresh();
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().RawParent();
    const RectTransform* rect = parent ? RectOn(*parent) : nullptr;
    // Under no rectangle the parent counts as empty, so anchors have no effect and the size is
    // just the delta.
    return rect ? rect->_rect : Rect();
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    // Between separate anchors the reference point lies at the pivot's fraction: anchors 0.5 and 1
    // with pivot 0.5 give 0.75 of the parent.
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::ApplyShorthand() {
    if (_anchor) {
        _anchorMin = _anchorMax = *_anchor;
    } else if (_stretch) {
        // If the anchors coincide on one axis only, that axis is skipped below and keeps its size
        // and position.
        if (_anchorMin == _anchorMax) _anchorMin = {0, 0}, _anchorMax = {1, 1};
        const Vec2 before(_stretch->x, _stretch->y), after(_stretch->z, _stretch->w);
        for (const int axis : {kHorizontal, kVertical}) {
            if (_anchorMin[axis] == _anchorMax[axis]) continue;
            // Margins of 10 and 30 with pivot 0.5 give a delta of -40 and an offset of -10. In a
            // parent from 0 to 200 that is 160 wide around 90, so from 10 to 170.
            _sizeDelta[axis] = -before[axis] - after[axis];
            _anchoredPosition[axis] = glm::mix(before[axis], -after[axis], _pivot[axis]);
        }
    }
    // Cleared so that the shorthand applies once and does not override later changes.
    _anchor.reset();
    _stretch.reset();
}

void RectTransform::Refresh() {
    Node& node = GetNode();
    const Rect parent = ParentRect();
    // `OnMoved` compares with these two to tell a move from a mere change of parent.
    _placedAt = AnchorPoint(parent) + _anchoredPosition;
    _placedUnder = node.Parent();
    if (Vec2(node.LocalPosition()) != _placedAt) node.DriveLocalPosition({_placedAt, node.LocalPosition().z});

    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    // Children depend on this rectangle alone, not on where the node is, so a plain move stops
    // here.
    if (rect == _rect) return;
    _rect = rect;
    for (const Node* child : node.RawChildren()) {
        if (RectTransform* childRect = RectOn(*child)) childRect->Refresh();
    }
}

}  // namespace platform
