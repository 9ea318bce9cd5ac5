#pragma once

#include "platform/render/RibbonRenderer.h"

namespace platform {

/// A band along the way that its node has lately come.
class TrailRenderer final : public RibbonRenderer {
public:
    /// How many seconds of the way it shows; zero or less empties it.
    float Lifetime = 0.3f;
    /// A steady wind in the world, such as the passing track.
    Vec3 Drift;

    void Clear();

    void Submit(RenderQueue& queue) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// Newest first.
    std::vector<Vec3> _points;
    std::vector<float> _ages;

    PLATFORM_COMPONENT(TrailRenderer, RibbonRenderer, (Lifetime, Drift))
};

}  // namespace platform
