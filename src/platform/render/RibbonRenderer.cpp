/*
 * Turns a row of world points into textured quads that face the viewer. SubmitRibbon walks the row
 * once, takes the width at each point from WidthAt, and joins neighbouring points with a quad.
 * Width, tint and picture follow a point's share of the row by index, not by distance.
 */
#include "platform/render/RibbonRenderer.h"

#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"

namespace platform {

float RibbonRenderer::WidthAt(float along) const {
    if (WidthCurve.empty()) return Width;
    const auto next = std::ranges::find_if(WidthCurve, [&](Vec2 key) { return key.x > along; });
    if (next == WidthCurve.begin()) return Width * next->y;
    const Vec2 before = *(next - 1);
    if (next == WidthCurve.end()) return Width * before.y;
    // Here before.x <= along < next->x, so the span is never zero. With Width 0.2 and keys (0, 1)
    // and (1, 0), along 0.25 gives the factor 0.75 and so 0.15.
    return Width * Lerp(before.y, next->y, InverseLerp(before.x, next->x, along));
}

void RibbonRenderer::SubmitRibbon(RenderQueue& queue, std::span<const Vec3> worldPoints) const {
    Texture* texture = Picture ? Picture->GetTexture() : nullptr;
    if (worldPoints.size() < 2 || (Picture && !texture)) return;
    DrawList& list = queue.AddDrawList(SortingOrder, worldPoints.front());
    list.SetStyle({Additive, !Backdrop, Backdrop});

    const Rect uv = Picture ? Picture->Uv : Rect{};
    const size_t last = worldPoints.size() - 1;
    DrawVertex earlierLeft, earlierRight;
    for (size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        const Vec3 point = worldPoints[i];
        const Vec3 heading = worldPoints[std::min(i + 1, last)] - worldPoints[i > 0 ? i - 1 : 0];
        // At right angles to both the band and the line of sight, which turns the band to the
        // viewer; half the width goes to either side.
        const Vec3 side = Normalized(glm::cross(heading, point - queue.ViewPosition())) * (WidthAt(along) / 2);
        const Color tint = Lerp(StartColor, EndColor, along);
        const float u = uv.x + uv.width * along;
        const DrawVertex left{point - side, {u, uv.y}, tint}, right{point + side, {u, uv.y + uv.height}, tint};
        if (i > 0) list.AddQuad(texture, {earlierLeft, earlierRight, right, left});
        earlierLeft = left;
        earlierRight = right;
    }
}

}  // namespace platform
