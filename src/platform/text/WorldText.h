#pragma once

#include "platform/render/Drawable.h"

namespace platform {

/// Draws the `Text` on its node in the world, where there is no canvas. Sizes are then in world units.
class WorldText final : public Drawable {
public:
    int SortingOrder = 0;

    void Submit(RenderQueue& queue) override;

    PLATFORM_COMPONENT(WorldText, Drawable, (SortingOrder))
};

}  // namespace platform
