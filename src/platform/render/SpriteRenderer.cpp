#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"

namespace platform {

Rect SpriteRenderer::LocalRect() const {
    const Vec2 pivot = Picture ? Picture->Pivot : Vec2(0.5f);
    if (Size != Vec2(0)) return Rect::FromCorners(-pivot * Size, (1.0f - pivot) * Size);
    return Picture ? Picture->LocalRect() : Rect{};
}

void SpriteRenderer::Submit(RenderQueue& queue) {
    if (Tint.a <= 0 || (Picture ? !Picture->GetTexture() : Size == Vec2(0))) return;

    Rect rect = LocalRect();
    if (FlipX) rect = {-rect.x, rect.y, -rect.width, rect.height};

    DrawList& list = queue.AddDrawList(SortingOrder, GetNode().Position());
    list.SetStyle({Additive, !Backdrop, Backdrop});
    if (Masking == SpriteMasking::Inside) list.SetStencil(DrawList::Stencil::InsideSprites);
    if (Masking == SpriteMasking::Outside) list.SetStencil(DrawList::Stencil::OutsideSprites);
    list.AddQuad(Picture ? Picture->GetTexture() : nullptr,
                 DrawList::Quad(GetNode().WorldMatrix(), rect, Picture ? Picture->Uv : Rect{}, Tint));
}

}  // namespace platform
