#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

enum class ImageFill { None, Horizontal, Vertical, Radial };
BOOST_DESCRIBE_ENUM(ImageFill, None, Horizontal, Vertical, Radial)

/// Shows a sprite, nine-sliced if it has a border; without a sprite, a plain rectangle.
class Image final : public Graphic {
public:
    AssetPtr<platform::Sprite> Sprite;
    bool PreserveAspect = false;
    /// Scales the corners and edges of a nine-sliced sprite.
    float BorderScale = 1;
    /// Shows only `FillAmount` of it: from the left, from the bottom, or clockwise from the top.
    ImageFill Fill = ImageFill::None;
    float FillAmount = 1;

    /// The sprite's own size in canvas units, of which there are 100 to its world unit.
    Vec2 NativeSize() const;
    void SetNativeSize();

    void Paint(Painter& painter) override;
    float PreferredSize(int axis) override;

    PLATFORM_COMPONENT(Image, Graphic, (Sprite, PreserveAspect, BorderScale, Fill, FillAmount))
};

}  // namespace platform
