/*
 * Computes where the children of a group go, one axis at a time. Arrange takes the size of the
 * whole content, lets StartOf align it within the padding, and steps through Items, setting each
 * rectangle with Place. PreferredSize adds up the same sizes that Arrange uses, so the aligned
 * block matches what is placed.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/UiTree.h"

namespace platform {

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Node* child : GetNode().RawChildren()) {
        const LayoutElement* element = EnabledOn<LayoutElement>(*child);
        if (!IsPresent(*child) || (element && element->IgnoreLayout)) continue;
        if (const Ref<RectTransform> rect = child->Get<RectTransform>()) items.push_back(rect.Get());
    }
    return items;
}

float LayoutGroup::TotalPadding(int axis) const {
    return axis == RectTransform::kHorizontal ? Padding.Left + Padding.Right : Padding.Top + Padding.Bottom;
}

float LayoutGroup::StartOf(int axis, float size) const {
    // In a group 300 wide with padding 10 on both sides, content of 100 leaves 180 spare; with
    // half of that before it, it starts at 100. Content that is too large makes the spare room
    // negative and sticks out.
    const float spare = GetRectTransform().Size()[axis] - TotalPadding(axis) - size;
    return Vec2(Padding.Left, Padding.Top)[axis] + spare * SpareRoomBefore(ChildAlignment)[axis];
}

void LayoutGroup::Place(RectTransform& item, int axis, float start, float size) {
    const Vec2 topLeft(0, 1);
    if (item.AnchorMin() != topLeft || item.AnchorMax() != topLeft) {
        // Read before the anchors move, since the size depends on them. Restoring it matters for
        // the other axis, which this call does not set.
        const Vec2 kept = item.Size();
        item.SetAnchors(topLeft, topLeft);
        item.SetSizeDelta(kept);
    }
    item.SetSize(axis, size);
    if (axis == RectTransform::kHorizontal) {
        item.SetAnchoredX(start + size * item.Pivot().x);
    } else {
        // Y grows upwards from the top anchor, hence the minus signs. A start of 20, a size of 100
        // and a pivot of 0.5 give -70.
        item.SetAnchoredY(-start - size * (1 - item.Pivot().y));
    }
}

float LineLayoutGroup::PreferredSize(int axis) const {
    const std::vector<RectTransform*> items = Items();
    float size = 0;
    for (RectTransform* item : items) {
        size = axis == LineAxis() ? size + SizeOf(*item, axis) + Spacing : std::max(size, SizeOf(*item, axis));
    }
    // The loop adds a spacing after each item, so the last one comes off; an empty group is left
    // with its padding alone.
    if (axis == LineAxis() && !items.empty()) size -= Spacing;
    return size + TotalPadding(axis);
}

void LineLayoutGroup::Arrange(int axis) {
    const float room = GetRectTransform().Size()[axis] - TotalPadding(axis);
    if (axis != LineAxis()) {
        for (RectTransform* item : Items()) {
            const float size = Controls(axis) ? room : SizeOf(*item, axis);
            Place(*item, axis, StartOf(axis, size), size);
        }
        return;
    }

    float start = StartOf(axis, PreferredSize(axis) - TotalPadding(axis));
    for (RectTransform* item : Items()) {
        const float size = SizeOf(*item, axis);
        Place(*item, axis, start, size);
        start += size + Spacing;
    }
}

float LineLayoutGroup::SizeOf(RectTransform& item, int axis) const {
    // Parents are arranged before their children, so a child's fitter has not run yet in this pass
    // and its present size may be out of date. Its preferred size is what the fitter will set.
    const ContentSizeFitter* fitter = EnabledOn<ContentSizeFitter>(item.GetNode());
    const bool fitted = fitter && (axis == RectTransform::kHorizontal ? fitter->FitWidth : fitter->FitHeight);
    return Controls(axis) || fitted ? PreferredSizeOf(item.GetNode(), axis) : item.Size()[axis];
}

float GridLayoutGroup::PreferredSize(int axis) const {
    const int count = static_cast<int>(Items().size());
    const int columns = std::max(Columns, 1);
    // The rows are rounded up: 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    const int cells = axis == RectTransform::kHorizontal ? std::min(count, columns) : (count + columns - 1) / columns;
    return cells * CellSize[axis] + std::max(cells - 1, 0) * Spacing[axis] + TotalPadding(axis);
}

void GridLayoutGroup::Arrange(int axis) {
    const float start = StartOf(axis, PreferredSize(axis) - TotalPadding(axis));
    const int columns = std::max(Columns, 1);
    int index = 0;
    for (RectTransform* item : Items()) {
        // With 3 columns, item 4 lies in column 1 of row 1. Cells of 100 with a spacing of 10 put
        // that column 110 after the start.
        const int cell = axis == RectTransform::kHorizontal ? index % columns : index / columns;
        Place(*item, axis, start + cell * (CellSize[axis] + Spacing[axis]), CellSize[axis]);
        ++index;
    }
}

}  // namespace platform
