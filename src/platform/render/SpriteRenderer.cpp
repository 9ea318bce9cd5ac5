#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"

namespace platform {

void SpriteRenderer::Submit(RenderQueue& queue) {
    const bool sized = Size != Vec2(0);
    if (Tint.a <= 0 || (Picture ? !Picture->GetTexture() : !sized)) return;

    const Vec2 pivot = Picture ? Picture->Pivot : Vec2(0.5f);
    Rect rect = sized ? Rect::FromCorners(-pivot * Size, (1.0f - pivot) * Size) : Picture->LocalRect();
    if (FlipX) rect = {-rect.x, rect.y, -rect.width, rect.height};

    DrawList& list = queue.AddDrawList(SortingOrder, GetNode().Position());
    list.SetStyle({Additive, !Backdrop, Backdrop});
    if (Masking == SpriteMasking::Inside) list.SetStencil(DrawList::Stencil::InsideSprites);
    if (Masking == SpriteMasking::Outside) list.SetStencil(DrawList::Stencil::OutsideSprites);
    list.AddQuad(Picture ? Picture->GetTexture() : nullptr,
                 DrawList::Quad(GetNode().WorldMatrix(), rect, Picture ? Picture->Uv : Rect{}, Tint));
}

}  // namespace platform
