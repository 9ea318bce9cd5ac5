#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

class Texture;

/// Stretches a texture, or a part of it, over its rectangle.
class RawImage final : public Graphic {
public:
    AssetPtr<platform::Texture> Texture;
    Rect UvRect{0, 0, 1, 1};

    void Paint(Painter& painter) override;
    float PreferredSize(int axis) override;

    PLATFORM_COMPONENT(RawImage, Graphic, (Texture, UvRect))
};

}  // namespace platform
