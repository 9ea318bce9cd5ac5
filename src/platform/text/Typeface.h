#pragma once

#include <unordered_map>

#include "platform/render/Texture.h"

namespace platform {

/// A font file: shapes text, and keeps a distance field of each glyph drawn so far. Lengths are in font sizes.
class Typeface final : public Asset {
public:
    /// How far the fields reach on each side of a glyph's edge.
    static constexpr float kFieldReach = 0.25f;

    struct ShapedGlyph {
        uint32_t Id;
        /// The index of the character it stands for.
        uint32_t Character;
        float Advance;
        Vec2 Offset;
    };
    struct GlyphPicture {
        /// Null for a glyph that draws nothing.
        Texture* Page = nullptr;
        /// Around the pen.
        Rect Area;
        Rect Uv;
    };

    /// Empty if the file is no font. The file is read only once the font is first used, since most fonts are there
    /// for characters that few texts have.
    static AssetPtr<Typeface> Open(const Path& file);

    bool Has(char32_t character) const;
    /// Shapes a part of a text.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, size_t start, size_t count) const;
    const GlyphPicture& PictureOf(uint32_t glyph);

private:
    struct Handles;

    static std::shared_ptr<Handles> OpenHandles(const Path& file);
    /// Null, with a line in the log, if the file can no longer be read.
    Handles* Opened() const;
    GlyphPicture Draw(uint32_t glyph);
    Rect Store(const Bitmap& field);

    Path _file;
    mutable std::shared_ptr<Handles> _handles;
    mutable bool _unreadable = false;
    std::unordered_map<uint32_t, GlyphPicture> _pictures;
    std::vector<AssetPtr<Texture>> _pages;
    /// Where the next field goes on the last page, and the height of that row so far.
    glm::ivec2 _cursor;
    int _rowHeight = 0;

    PLATFORM_ASSET(Typeface, Asset, ())
};

}  // namespace platform
