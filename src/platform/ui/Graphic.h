#pragma once

#include "platform/core/Color.h"
#include "platform/ui/Widget.h"

namespace platform {

class Painter;

/// Something that a canvas draws, and that the pointer can hit anywhere in its rectangle.
class Graphic : public Widget {
public:
    Color Tint;
    bool RaycastTarget = true;

    void SetAlpha(float alpha) { Tint.a = alpha; }
    /// Enabled, on an enabled canvas, and not faded out by its groups.
    bool Visible() const;

    virtual void Paint(Painter& painter) = 0;
    /// The size it would like along an axis; its height may depend on the width it has now.
    virtual float PreferredSize(int axis) = 0;

    PLATFORM_COMPONENT(Graphic, Widget, (Tint, RaycastTarget))
};

}  // namespace platform
