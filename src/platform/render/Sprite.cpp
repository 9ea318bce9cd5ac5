/*
 * Builds sprites from catalogue entries or whole textures, and works out from a sheet's pixels
 * where a sprite shows and where it is opaque. ShapeRect and OpaqueOver both go through ReadShape,
 * which starts one read of the sheet, polls it without waiting, and then keeps the result for
 * good. Until that result is there they give the cautious answers: the whole rectangle, and not
 * opaque.
 */
#include "platform/render/Sprite.h"

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {
namespace {

template <class Vector>
Vector ReadVector(const Json& entry, const char* member, Vector value = {}) {
    if (!entry.contains(member)) return value;
    for (int i = 0; i < Vector::length(); ++i) value[i] = entry.at(member).at(i).get<float>();
    return value;
}

AnyAssetPtr LoadSprite(const CatalogueEntry& entry) {
    const Json& data = *entry.Data;
    const AssetPtr<Sprite> sprite = MakeAsset<Sprite>(SpriteAtlas::Require(data.at("atlas").get<std::string>()));
    const Vec4 rect = ReadVector<Vec4>(data, "rect");
    const Vec2 sheet = ReadVector(data, "atlasSize", Vec2(1));
    sprite->Size = {rect.z, rect.w};
    // The entry's rectangle counts y from the top, texture coordinates from the bottom. With y 10
    // and height 30 in a sheet 100 high, the lower edge is at 1 - 40 / 100 = 0.6 and the height is
    // 0.3.
    sprite->Uv = {rect.x / sheet.x, 1 - (rect.y + rect.w) / sheet.y, rect.z / sheet.x, rect.w / sheet.y};
    sprite->Border = ReadVector<Vec4>(data, "border");
    sprite->Pivot = ReadVector(data, "pivot", sprite->Pivot);
    sprite->PixelsPerUnit = data.value("ppu", sprite->PixelsPerUnit);
    const std::vector<float> outline = data.value("outline", std::vector<float>{});
    // Three numbers make one edge; an incomplete group at the end is dropped.
    for (size_t i = 0; i + 2 < outline.size(); i += 3)
        sprite->Outline.emplace_back(outline[i], outline[i + 1], outline[i + 2]);
    return sprite;
}

const AssetLoader kLoader("sprite", TypeName<Sprite>(), &LoadSprite);

/// A pixel drawn smoothly blends in its neighbours, and one of them may lie beyond the sprite's own.
constexpr int kBlendedPixels = 2;

}  // namespace

// Wraps the texture in a holder of its own, so that GetTexture works as it does for a sheet from
// an atlas.
AssetPtr<Sprite> Sprite::Of(const AssetPtr<Texture>& texture) {
    if (!texture) return nullptr;
    const AssetPtr<Sprite> sprite = MakeAsset<Sprite>(std::make_shared<const AssetPtr<Texture>>(texture));
    sprite->Size = texture->Size();
    return sprite;
}

Rect Sprite::LocalRect() const {
    const Vec2 size = Size / PixelsPerUnit;
    // A 200 by 100 sprite at 100 pixels per unit with a centred pivot spans (-1, -0.5) to (1,
    // 0.5).
    return Rect::FromCorners(-Pivot * size, (1.0f - Pivot) * size);
}

Rect Sprite::ShapeRect() const {
    Texture* const sheet = GetTexture();
    const Shape* const shape = sheet ? ReadShape(*sheet) : nullptr;
    return shape ? shape->Box : LocalRect();
}

bool Sprite::OpaqueOver(Rect local) const {
    Texture* const sheet = GetTexture();
    const Rect own = LocalRect();
    // The overlap equals `local` only if `local` lies wholly inside the sprite.
    if (!sheet || local.Overlap(own) != local) return false;
    const Shape* const found = ReadShape(*sheet);
    if (!found || found->SeeThroughBefore.empty()) return false;
    const Shape& shape = *found;
    // In the sheet's pixels, rows from the top: the pixels that a smooth draw of the rectangle reads.
    const Vec2 size = shape.SheetSize;
    const auto pixel = [&](Vec2 point) {
        const Vec2 uv = Uv.Min() + (point - own.Min()) / own.Size() * Uv.Size();
        return Vec2(uv.x, 1 - uv.y) * size;
    };
    const Vec2 a = pixel(local.Min()), b = pixel(local.Max());
    // Rounded outwards, then one pixel more on each side for the neighbours that filtering reads.
    const glm::ivec2 from = glm::ivec2(glm::floor(glm::min(a, b))) - 1;
    const glm::ivec2 to = glm::ivec2(glm::ceil(glm::max(a, b))) + 1;
    // The table has counts only for corners from From to To; any other corner would index outside
    // it or land in the wrong row.
    if (glm::any(glm::lessThan(from, shape.From)) || glm::any(glm::greaterThan(to, shape.To))) return false;
    const int stride = shape.To.x - shape.From.x + 1;
    const auto before = [&](glm::ivec2 corner) {
        const glm::ivec2 at = corner - shape.From;
        return shape.SeeThroughBefore[static_cast<size_t>(at.y * stride + at.x)];
    };
    // The count inside is before(to) - before(right, top) - before(left, bottom) + before(from),
    // and it is zero exactly when these two sums agree. For example 7 + 2 == 4 + 5 means that
    // every pixel inside is opaque. Comparing sums avoids subtracting unsigned numbers.
    return before(to) + before(from) == before({from.x, to.y}) + before({to.x, from.y});
}

const Sprite::Shape* Sprite::ReadShape(Texture& sheet) const {
    if (_shape) return &*_shape;
    if (!_sheetPixels.valid()) _sheetPixels = sheet.ReadPixelsSoon();
    // A wait of zero only asks whether the read is done, so a frame is never held up here.
    if (_sheetPixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    // Taking the result empties the future; `_shape` is set from here on, so the sheet is not read
    // a second time.
    _shape = FindShape(_sheetPixels.get());
    return &*_shape;
}

Sprite::Shape Sprite::FindShape(const Bitmap& sheet) const {
    Shape shape{LocalRect()};
    // Without an alpha channel to look at, the box stays the whole rectangle and the empty table
    // makes OpaqueOver answer false.
    if (sheet.Empty() || sheet.Channels != 4) return shape;
    // In the sheet's pixels, whose rows run from the top.
    const Vec2 size(sheet.Width, sheet.Height);
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(Vec2(Uv.x, 1 - Uv.Max().y) * size)) - kBlendedPixels, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(Vec2(Uv.Max().x, 1 - Uv.y) * size)) + kBlendedPixels,
                                   glm::ivec2(sheet.Width, sheet.Height));
    shape.SheetSize = size;
    shape.From = from;
    shape.To = to;
    // One more column and row than there are pixels: the first of each stays zero, so corners on
    // the left or top edge need no special case.
    const int stride = to.x - from.x + 1;
    shape.SeeThroughBefore.assign(static_cast<size_t>(stride * (to.y - from.y + 1)), 0);
    glm::ivec2 low(sheet.Width, sheet.Height), high(0);
    for (int y = from.y; y < to.y; ++y) {
        const uint8_t* row = sheet.Row(y);
        uint32_t* const above = &shape.SeeThroughBefore[static_cast<size_t>((y - from.y) * stride)];
        uint32_t* const here = above + stride;
        uint32_t inRow = 0;
        for (int x = from.x; x < to.x; ++x) {
            const uint8_t alpha = row[4 * x + 3];
            inRow += alpha < 255;
            // All counted in the rows above up to this column, plus those of this row so far. With
            // 3 above and 2 in this row the entry is 5.
            here[x - from.x + 1] = above[x - from.x + 1] + inRow;
            // Only wholly clear pixels are left out of the box; a faint one still widens it.
            if (alpha == 0) continue;
            low = glm::min(low, glm::ivec2(x, y));
            high = glm::max(high, glm::ivec2(x + 1, y + 1));
        }
    }
    // `low` starts at the far corner and `high` at zero, so they stay crossed only if no pixel
    // showed; the box is then empty.
    if (glm::any(glm::greaterThanEqual(low, high))) {
        shape.Box = {};
        return shape;
    }
    low -= kBlendedPixels;
    high += kBlendedPixels;
    // Back to the sheet's coordinates from the bottom, then to the sprite's rectangle.
    const Rect uv =
        Rect::FromCorners(Vec2(low.x, sheet.Height - high.y) / size, Vec2(high.x, sheet.Height - low.y) / size);
    const Rect local = LocalRect();
    const auto place = [&](Vec2 point) { return local.Min() + (point - Uv.Min()) / Uv.Size() * local.Size(); };
    // The widened box may reach past the sprite or even the sheet, so it is cut back to the
    // rectangle.
    shape.Box = Rect::FromCorners(place(uv.Min()), place(uv.Max())).Overlap(local);
    return shape;
}

}  // namespace platform
