#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// A rectangle in the world's x and y that a pointer can be tested against, at any depth.
class BoxCollider2D final : public Component {
public:
    Vec2 Offset;
    Vec2 Size{1, 1};

    bool Contains(Vec2 worldPoint) const;

    PLATFORM_COMPONENT(BoxCollider2D, Component, (Offset, Size))
};

}  // namespace platform
