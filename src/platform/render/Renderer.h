#pragma once

#include "platform/render/Drawable.h"

namespace platform {

/// Something in the world that cameras draw: a mesh, a sprite, particles, a line.
class Renderer : public Drawable {
public:
    /// Shared with canvases; higher is drawn later.
    int SortingOrder = 0;
    /// Part of the sky, or of a room around the scene: neither bent nor fogged, tinted with the sky, and, if it is a
    /// solid mesh, drawn after the other solid meshes, which stand in front of it.
    bool Backdrop = false;

    PLATFORM_COMPONENT(Renderer, Drawable, (SortingOrder, Backdrop))
};

}  // namespace platform
