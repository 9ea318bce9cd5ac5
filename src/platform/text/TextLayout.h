#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/Alignment.h"

namespace platform {

class FontAsset;

/// A glyph of one of a text's fonts.
struct SetGlyph {
    const FontAsset* Font = nullptr;
    uint32_t Id = 0;
    /// The pen's place on the baseline.
    Vec2 Position;
};

/// Where a text's glyphs go in a box.
struct TextLayout {
    std::vector<SetGlyph> Glyphs;
    /// After any shrinking.
    float FontSize = 0;
    int LineCount = 0;
    /// Of the block of lines.
    Vec2 Size;
    /// False when the lines run past the box, or a word had to break, even at the smallest size allowed.
    bool Fits = true;
    /// The characters of the text, without its tags, that begin a line because the one before was full.
    std::vector<size_t> WrappedAt;
};

/// The box that a text is set in, and how.
struct TextBox {
    Rect Area;
    float FontSize = 0;
    float MinFontSize = 0;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    /// Extra room between lines, in font sizes.
    float LineGap = 0;

    bool operator==(const TextBox&) const = default;
};

/// A text turned into glyphs, with the places where its lines may break. It must not outlive its fonts.
class ShapedText {
public:
    ShapedText() = default;
    /// `font` is tried first, then `backup`, each with its fallbacks.
    ShapedText(std::string_view text, const FontAsset& font, const FontAsset& backup);

    TextLayout Set(const TextBox& box) const;
    /// The size of the block of lines at the box's full font size.
    Vec2 Measure(const TextBox& box) const;

private:
    /// Lengths are in font sizes.
    struct Glyph {
        const FontAsset* Font;
        uint32_t Id;
        char32_t Character;
        /// Its place among the text's characters.
        size_t Source;
        float Advance;
        Vec2 Offset;
        bool MayStartLine;
    };
    struct Line {
        size_t Begin, End;
        float Width;
    };
    struct Block {
        std::vector<Line> Lines;
        Vec2 Size;
        bool SplitsAWord = false;
    };

    Block Break(const TextBox& box, float fontSize) const;
    Line LineOf(size_t begin, size_t end) const;

    std::vector<Glyph> _glyphs;
};

}  // namespace platform
