#pragma once

#include <boost/describe/enum.hpp>

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

/// Where a sprite shows, given the sprite masks that its camera sees.
enum class SpriteMasking { None, Inside, Outside };
BOOST_DESCRIBE_ENUM(SpriteMasking, None, Inside, Outside)

/// Draws a sprite in its node's xy plane, unlit and from both sides.
class SpriteRenderer final : public Renderer {
public:
    /// Authored as `Sprite`.
    AssetPtr<Sprite> Picture;
    Color Tint;
    /// In world units. Zero means the sprite's own size; with a size and no sprite it is a plain rectangle.
    Vec2 Size;
    bool FlipX = false;
    bool Additive = false;
    SpriteMasking Masking = SpriteMasking::None;

    /// What it covers in its node's plane, in world units; empty with neither a size nor a sprite.
    Rect LocalRect() const;
    void Submit(RenderQueue& queue) override;

    PLATFORM_COMPONENT(SpriteRenderer, Renderer, (("Sprite", Picture), Tint, Size, FlipX, Additive, Masking))
};

}  // namespace platform
