#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

/// A band through a row of points that always faces the camera.
class RibbonRenderer : public Renderer {
public:
    /// Authored as `Sprite`; stretched along the band.
    AssetPtr<Sprite> Picture;
    bool Additive = false;
    float Width = 0.2f;
    /// Keys (share of the way along, factor of `Width`) in rising order; without any the band is even.
    std::vector<Vec2> WidthCurve;
    Color StartColor;
    Color EndColor;

protected:
    void SubmitRibbon(RenderQueue& queue, std::span<const Vec3> worldPoints) const;

private:
    float WidthAt(float along) const;

    PLATFORM_COMPONENT(RibbonRenderer, Renderer,
                       (("Sprite", Picture), Additive, Width, WidthCurve, StartColor, EndColor))
};

}  // namespace platform
