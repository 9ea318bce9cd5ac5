#pragma once

#include "platform/ui/Widget.h"

namespace platform {

/// A component that sets rectangles at the end of every frame: all widths first, then all heights, parents first.
class LayoutController : public Widget {
public:
    ~LayoutController() override;

    /// Lays a node and all below it out now.
    static void Rebuild(NodeRef root);
    /// What a node's layout element, group or graphic asks for; failing those, the size it has.
    static float PreferredSizeOf(Node& node, int axis);

    virtual void Arrange(int axis) = 0;
    void OnAttach() override;

    PLATFORM_COMPONENT(LayoutController, Widget, ())
};

/// Tells groups and fitters what size its node wants. A negative value leaves that to the node's contents.
class LayoutElement final : public Widget {
public:
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    bool IgnoreLayout = false;

    PLATFORM_COMPONENT(LayoutElement, Widget, (PreferredWidth, PreferredHeight, IgnoreLayout))
};

/// Gives its own rectangle the size that its contents prefer.
class ContentSizeFitter final : public LayoutController {
public:
    bool FitWidth = false;
    bool FitHeight = false;

    void Arrange(int axis) override;

    PLATFORM_COMPONENT(ContentSizeFitter, LayoutController, (FitWidth, FitHeight))
};

/// Makes its own rectangle the largest of a shape that fits into its parent, or the smallest that covers it.
class AspectFitter final : public LayoutController {
public:
    /// Width over height.
    float Aspect = 1;
    bool Cover = false;

    void Arrange(int axis) override;

    PLATFORM_COMPONENT(AspectFitter, LayoutController, (Aspect, Cover))
};

}  // namespace platform
