#pragma once

#include "platform/ui/Widget.h"

namespace platform {

/// Cuts everything below its node, for the eye and for the pointer, to its rectangle.
class RectMask final : public Widget {
    PLATFORM_COMPONENT(RectMask, Widget, ())
};

/// Cuts everything below its node to the shape of the node's own graphic.
class Mask final : public Widget {
public:
    bool ShowMaskGraphic = true;

    PLATFORM_COMPONENT(Mask, Widget, (ShowMaskGraphic))
};

}  // namespace platform
