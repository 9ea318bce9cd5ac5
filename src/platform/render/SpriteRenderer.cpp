#include "platform/render/SpriteRenderer.h"

#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

/// The columns of a sprite's outline as triangles over `rect`: the clear room around it would cost a software
/// renderer as much to blend as what shows.
void AddOutline(DrawList& list, Texture* texture, const Mat4& transform, Rect rect, Rect uv, Color tint,
                std::span<const Vec3> outline) {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (const Vec3& edge : outline) {
        for (const float y : {edge.y, edge.z}) {
            const Vec2 at(edge.x, y);
            vertices.push_back(
                {transform * Vec4(rect.Min() + rect.Size() * at, 0, 1), uv.Min() + uv.Size() * at, tint});
        }
        if (vertices.size() < 4) continue;
        const auto first = static_cast<uint32_t>(vertices.size() - 4);
        indices.insert(indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
    }
    list.AddTriangles(texture, vertices, indices);
}

}  // namespace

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
    // Only a backdrop, which is neither bent nor fogged, comes out the same in columns as in one quad.
    if (Picture && !Picture->Outline.empty() && Backdrop) {
        return AddOutline(list, Picture->GetTexture(), GetNode().WorldMatrix(), rect, Picture->Uv, Tint,
                          Picture->Outline);
    }
    list.AddQuad(Picture ? Picture->GetTexture() : nullptr,
                 DrawList::Quad(GetNode().WorldMatrix(), rect, Picture ? Picture->Uv : Rect{}, Tint));
}

}  // namespace platform
