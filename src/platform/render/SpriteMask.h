#pragma once

#include "platform/render/Drawable.h"

namespace platform {

class Sprite;

/// An unseen sprite whose shape decides where masked sprite renderers show.
class SpriteMask final : public Drawable {
public:
    /// Authored as `Sprite`.
    AssetPtr<Sprite> Picture;

    void Submit(RenderQueue& queue) override;

    PLATFORM_COMPONENT(SpriteMask, Drawable, (("Sprite", Picture)))
};

}  // namespace platform
