#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/Layout.h"

namespace platform {

/// The room kept free inside each edge of a group.
struct LayoutPadding {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;

    PLATFORM_RECORD(LayoutPadding, (Left, Right, Top, Bottom))
};

/// Places its node's active children, anchoring each to the top left corner.
class LayoutGroup : public LayoutController {
public:
    LayoutPadding Padding;
    Alignment ChildAlignment = Alignment::Center;

    virtual float PreferredSize(int axis) const = 0;

protected:
    std::vector<RectTransform*> Items() const;
    float TotalPadding(int axis) const;
    /// How far from the left or top edge something of that size starts.
    float StartOf(int axis, float size) const;
    static void Place(RectTransform& item, int axis, float start, float size);

    PLATFORM_COMPONENT(LayoutGroup, LayoutController, (Padding, ChildAlignment))
};

/// A group that puts its children one after another.
class LineLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    /// Gives the children the size they prefer along the line, and the group's own across it.
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

protected:
    virtual int LineAxis() const = 0;

private:
    bool Controls(int axis) const {
        return axis == RectTransform::kHorizontal ? ControlChildWidth : ControlChildHeight;
    }
    float SizeOf(RectTransform& item, int axis) const;

    PLATFORM_COMPONENT(LineLayoutGroup, LayoutGroup, (Spacing, ControlChildWidth, ControlChildHeight))
};

/// A row, from left to right.
class HorizontalLayoutGroup final : public LineLayoutGroup {
    int LineAxis() const override { return RectTransform::kHorizontal; }

    PLATFORM_COMPONENT(HorizontalLayoutGroup, LineLayoutGroup, ())
};

/// A column, from top to bottom.
class VerticalLayoutGroup final : public LineLayoutGroup {
    int LineAxis() const override { return RectTransform::kVertical; }

    PLATFORM_COMPONENT(VerticalLayoutGroup, LineLayoutGroup, ())
};

/// Rows of equal cells.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    int Columns = 1;

    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;

    PLATFORM_COMPONENT(GridLayoutGroup, LayoutGroup, (CellSize, Spacing, Columns))
};

}  // namespace platform
