#pragma once

#include "platform/render/Texture.h"

namespace platform {

/// A rectangle of a texture, with a pivot and a nine-slice border.
class Sprite final : public Asset {
public:
    /// In logical pixels.
    Vec2 Size;
    Rect Uv{0, 0, 1, 1};
    /// Left, bottom, right, top, in logical pixels.
    Vec4 Border;
    /// From the bottom left, 0..1.
    Vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;
    /// For a sprite with much clear room, the part that can show: across it, the edges of columns, each its x and
    /// the bottom and top of what shows there, 0..1 of the rectangle. Empty for the whole rectangle.
    std::vector<Vec3> Outline;

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const AssetPtr<Texture>> sheet) : _sheet(std::move(sheet)) {}
    /// A sprite of a whole texture.
    static AssetPtr<Sprite> Of(const AssetPtr<Texture>& texture);

    /// Null while its atlas is on its way.
    Texture* GetTexture() const { return _sheet ? _sheet->Get() : nullptr; }
    /// Its rectangle in world units, around its pivot.
    Rect LocalRect() const;
    /// The part of `LocalRect` that holds all of its picture that is not wholly clear, with the pixels that filtering
    /// blends into that; all of it while its sheet is on its way or still being read. The first call starts reading
    /// the sheet's file, on a thread of its own.
    Rect ShapeRect() const;
    /// Whether its picture is wholly opaque all over `local`, a rectangle in the units of `LocalRect`, and in the
    /// pixels that filtering blends into it; false while its sheet is on its way or still being read, as for
    /// `ShapeRect`.
    bool OpaqueOver(Rect local) const;

    /// Starts reading its sheet, as `Texture::ReadAhead` does, for a sprite that is soon shown. False while the sheet
    /// is on its way, when there is nothing yet to read.
    bool ReadAhead(bool inPerspective = false, SendAhead send = SendAhead::Soon) const {
        Texture* const texture = GetTexture();
        if (texture) texture->ReadAhead(inPerspective, send);
        return texture;
    }
    void OnRequested() override {
        if (Texture* const texture = GetTexture()) texture->KeepForNextScreen();
    }

private:
    /// What a sheet's pixels show of the sprite: its `ShapeRect`, and over the sheet's pixels around its rectangle,
    /// rows from the top, the number of those that are not wholly opaque above and left of each. `SheetSize` is that of
    /// the pixels read, which a sheet replaced since by one of another size no longer has.
    struct Shape {
        Rect Box;
        Vec2 SheetSize{0};
        glm::ivec2 From{0}, To{0};
        std::vector<uint32_t> SeeThroughBefore;
    };
    /// Null while the sheet is being read.
    const Shape* ReadShape(Texture& sheet) const;
    Shape FindShape(const Bitmap& sheet) const;

    std::shared_ptr<const AssetPtr<Texture>> _sheet;
    mutable std::future<Bitmap> _sheetPixels;
    mutable std::optional<Shape> _shape;

    PLATFORM_ASSET(Sprite, Asset, ())
};

}  // namespace platform
