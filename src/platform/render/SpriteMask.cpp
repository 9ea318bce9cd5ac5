/*
 * Submits the mask's picture as a quad that marks the stencil.
 */
#include "platform/render/SpriteMask.h"

#include <limits>

#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"

namespace platform {

void SpriteMask::Submit(RenderQueue& queue) {
    if (!Picture || !Picture->GetTexture()) return;
    // Higher orders are drawn later, so the lowest one puts the marks down before the sprites that
    // are tested against them.
    DrawList& list = queue.AddDrawList(std::numeric_limits<int>::min(), GetNode().Position());
    list.SetStencil(DrawList::Stencil::MarkSprites);
    list.AddQuad(Picture->GetTexture(),
                 DrawList::Quad(GetNode().WorldMatrix(), Picture->LocalRect(), Picture->Uv, Color::White()));
}

}  // namespace platform
