/*
 * Paints a sprite or a plain tinted rectangle as quads or triangles handed to the painter. Paint
 * first settles the area and its part of the texture, then takes one of three ways: a pie for a
 * radial fill, a single quad, or nine quads for a sprite with a border. Horizontal and vertical
 * fills pass a limit point down to the quads, so the picture is cropped there and not squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Painter.h"

namespace platform {

namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

/// A picture over a rectangle.
struct Patch {
    Texture* Picture;
    Rect Area;
    Rect Uv;
    Color Tint;

    Vec2 UvAt(Vec2 point) const { return Uv.Min() + Uv.Size() * (point - Area.Min()) / Area.Size(); }
};

Rect FitInside(Rect area, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 min = area.Min() + (area.Size() - size) * pivot;
    return Rect::FromCorners(min, min + size);
}

void PaintUpTo(Painter& painter, const Patch& patch, Vec2 limit) {
    const Vec2 max = glm::min(patch.Area.Max(), limit);
    // Empty patches leave here too, before UvAt would divide by their zero size. A sliced sprite
    // with no border on one side yields such cells.
    if (max.x <= patch.Area.x || max.y <= patch.Area.y) return;
    painter.AddQuad(patch.Picture, Rect::FromCorners(patch.Area.Min(), max),
                    Rect::FromCorners(patch.Uv.Min(), patch.UvAt(max)), patch.Tint);
}

/// `border` is in canvas units and `uvBorder` in shares of the picture; both are left, bottom, right, top.
void PaintSliced(Painter& painter, const Patch& whole, Vec4 border, Vec4 uvBorder, Vec2 limit) {
    // Corners that do not fit shrink together, so that they keep their shape.
    const Vec2 needed = glm::max(Vec2(border.x + border.z, border.y + border.w), Vec2(1e-3f));
    // Borders of 30 and 30 in an area 40 wide are scaled by 2/3 to 20 each. The floor above keeps
    // absent borders from dividing by zero.
    border *= std::min({1.0f, whole.Area.width / needed.x, whole.Area.height / needed.y});

    const auto cuts = [](Rect rect, Vec4 inset) {
        return std::array{rect.Min(), rect.Min() + Vec2(inset.x, inset.y), rect.Max() - Vec2(inset.z, inset.w),
                          rect.Max()};
    };
    const auto cell = [](const std::array<Vec2, 4>& at, int column, int row) {
        return Rect::FromCorners({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
    };
    const auto points = cuts(whole.Area, border);
    // These cuts use the unshrunk border, so a corner drawn smaller still shows its whole part of
    // the picture.
    const auto uvs = cuts(whole.Uv, uvBorder * Vec4(whole.Uv.Size(), whole.Uv.Size()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            PaintUpTo(painter, {whole.Picture, cell(points, column, row), cell(uvs, column, row), whole.Tint}, limit);
        }
    }
}

void PaintPie(Painter& painter, const Patch& patch, float amount) {
    // An eighth of a turn never passes a corner.
    constexpr float kSlice = 0.125f;
    const auto vertex = [&](Vec2 point) { return DrawVertex{Vec3(point, 0), patch.UvAt(point), patch.Tint}; };
    const auto onEdge = [&](float turn) {
        const Vec2 way(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi));
        // Dividing by the larger component moves the direction onto the edge of a square, which
        // half the area's size then stretches to the rectangle. A turn of 0.125 gives (1, 1), the
        // top right corner.
        return vertex(patch.Area.Center() +
                      way / std::max(std::abs(way.x), std::abs(way.y)) * patch.Area.Size() / 2.0f);
    };
    // An amount of 0.3 gives slices ending at 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < amount; turn += kSlice) {
        painter.AddTriangle(patch.Picture,
                            {vertex(patch.Area.Center()), onEdge(turn), onEdge(std::min(turn + kSlice, amount))});
    }
}

}  // namespace

Vec2 Image::NativeSize() const {
    return Sprite ? Sprite->Size * kCanvasUnitsPerWorldUnit / Sprite->PixelsPerUnit : Vec2();
}

void Image::SetNativeSize() {
    if (!Sprite) return;
    RectTransform& rect = GetRectTransform();
    // The anchors must meet first, as only then is the size delta the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

void Image::Paint(Painter& painter) {
    const RectTransform& rect = GetRectTransform();
    Patch patch{nullptr, rect.GetRect(), {0, 0, 1, 1}, Tint};
    if (Tint.a <= 0 || patch.Area.width <= 0 || patch.Area.height <= 0) return;
    if (Sprite) {
        patch.Picture = Sprite->GetTexture();
        // A sprite without a texture draws nothing, unlike no sprite at all, which draws a plain
        // rectangle.
        if (!patch.Picture) return;
        patch.Uv = Sprite->Uv;
        if (PreserveAspect) patch.Area = FitInside(patch.Area, Sprite->Size, rect.Pivot());
    }

    const float amount = Clamp01(FillAmount);
    if (Fill == ImageFill::Radial) return PaintPie(painter, patch, amount);
    const Vec2 shown(Fill == ImageFill::Horizontal ? amount : 1, Fill == ImageFill::Vertical ? amount : 1);
    // Measured on the area after the aspect fit: a horizontal fill of 0.25 over a width of 200
    // stops 50 from the left, at full height.
    const Vec2 limit = patch.Area.Min() + patch.Area.Size() * shown;
    if (!Sprite || Sprite->Border == Vec4()) return PaintUpTo(painter, patch, limit);

    // A border of 10 on a sprite 100 wide is a share of 0.1. BorderScale changes only the drawn
    // border, not the share cut from the picture.
    const Vec4 share = Sprite->Border / Vec4(Sprite->Size, Sprite->Size);
    PaintSliced(painter, patch, share * Vec4(NativeSize(), NativeSize()) * BorderScale, share, limit);
}

float Image::PreferredSize(int axis) {
    return NativeSize()[axis];
}

}  // namespace platform
