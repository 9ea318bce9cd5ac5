#pragma once

#include "platform/render/RibbonRenderer.h"

namespace platform {

/// A band through given points.
class LineRenderer final : public RibbonRenderer {
public:
    /// In its node's space, unless `WorldSpace`.
    std::vector<Vec3> Points;
    bool WorldSpace = false;

    void Submit(RenderQueue& queue) override;

    PLATFORM_COMPONENT(LineRenderer, RibbonRenderer, (Points, WorldSpace))
};

}  // namespace platform
