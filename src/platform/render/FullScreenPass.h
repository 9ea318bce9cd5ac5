#pragma once

#include "platform/render/Drawable.h"

namespace platform {

class Material;

/// Draws a material over the whole picture of the camera on its node, before that camera's stack.
class FullScreenPass : public Drawable {
public:
    /// Authored as `Material`.
    AssetPtr<Material> PassMaterial;

    void Submit(RenderQueue& queue) override;

    PLATFORM_COMPONENT(FullScreenPass, Drawable, (("Material", PassMaterial)))
};

}  // namespace platform
