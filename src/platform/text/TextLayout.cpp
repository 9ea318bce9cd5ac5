/*
 * Shapes a text into glyphs once and then fits them into a box. The constructor splits the text
 * into runs by font, shapes each, and notes where lines may start. Set breaks the glyphs into
 * lines, repeats this at smaller sizes until they fit or the minimum is reached, and places them;
 * Measure stops after breaking. Glyph lengths stay in font sizes, so a new size needs no new
 * shaping.
 */
#include "platform/text/TextLayout.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include "platform/text/FontAsset.h"
#include "platform/text/Typeface.h"
#include "platform/text/Unicode.h"

namespace platform {

namespace {

// All fonts share one line, which has capitals in its middle, so that scripts mix and labels centre alike.
constexpr float kLineHeight = 1.2f;
// Measured down from the line's top: capitals 0.72 high would have 0.24 above and 0.24 below them
// within the 1.2.
constexpr float kBaselineDepth = 0.96f;
constexpr float kShrinkStep = 0.96f;
/// Keeps a box that was sized to its text from wrapping it through rounding.
constexpr float kSlack = 0.01f;

bool IsHangul(char32_t character) {
    return uscript_hasScript(character, USCRIPT_HANGUL);
}

bool IsBlank(char32_t character) {
    return character <= U' ';
}

/// For each character, whether a line may start with it.
std::vector<bool> FindLineStarts(std::u32string_view text) {
    std::vector<bool> starts(text.size());
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> breaks(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return starts;

    const auto units = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), text.size());
    breaks->setText(units);
    // The iterator's first step skips position 0, and the end of the text is left out, so the
    // index below has a character both before and at it.
    for (int at = breaks->next(); at != icu::BreakIterator::DONE && at < units.length(); at = breaks->next()) {
        // ICU counts UTF-16 units: after one emoji stored as a surrogate pair the position is 2
        // but the index is 1.
        const int index = units.countChar32(0, at);
        // Korean reads better with its words whole.
        starts[index] = !IsHangul(text[index - 1]) || !IsHangul(text[index]);
    }
    return starts;
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const FontAsset& font, const FontAsset& backup) {
    const std::u32string characters = Unicode::Decode(text);
    const std::vector<bool> starts = FindLineStarts(characters);
    const auto fontFor = [&](char32_t character) {
        if (const FontAsset* own = font.FontFor(character)) return own;
        const FontAsset* other = backup.FontFor(character);
        return other ? other : &font;
    };

    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        const FontAsset* runFont = fontFor(characters[begin]);
        while (end < characters.size() && fontFor(characters[end]) == runFont) ++end;
        if (!runFont->Face) continue;
        // The whole text goes in with the run's range, so the returned character indices count
        // from the start of the text, not of the run.
        for (const Typeface::ShapedGlyph& glyph : runFont->Face->Shape(characters, begin, end - begin)) {
            const char32_t character = characters[glyph.Character];
            // Marks without an advance and control characters such as a line break take no room.
            const float advance = glyph.Advance > 0 && character >= U' ' ? glyph.Advance + runFont->Weight : 0;
            _glyphs.push_back(
                {runFont, glyph.Id, character, glyph.Character, advance, glyph.Offset, starts[glyph.Character]});
        }
    }
}

TextLayout ShapedText::Set(const TextBox& box) const {
    float size = box.FontSize;
    Block block = Break(box, size);
    const auto fits = [&] {
        return !block.SplitsAWord && block.Size.x * size <= box.Area.width + kSlack &&
               block.Size.y * size <= box.Area.height + kSlack;
    };
    while (box.MinFontSize > 0 && size > box.MinFontSize && !fits()) {
        // The clamp lands on the minimum exactly and so ends the loop: 24 with a minimum of 23
        // tries 23.04 and then 23.
        size = std::max(size * kShrinkStep, box.MinFontSize);
        block = Break(box, size);
    }

    TextLayout layout{{}, size, static_cast<int>(block.Lines.size()), block.Size * size, fits(), {}};
    const Vec2 before = SpareRoomBefore(box.Align);
    Vec2 pen(0, box.Area.Max().y - (box.Area.height - layout.Size.y) * before.y - kBaselineDepth * size);
    for (const Line& line : block.Lines) {
        if (line.Begin > 0 && line.Begin < _glyphs.size() && _glyphs[line.Begin - 1].Character != U'\n')
            layout.WrappedAt.push_back(_glyphs[line.Begin].Source);
        pen.x = box.Area.x + (box.Area.width - line.Width * size) * before.x;
        for (size_t i = line.Begin; i < line.End; ++i) {
            const Glyph& glyph = _glyphs[i];
            if (!IsBlank(glyph.Character)) layout.Glyphs.push_back({glyph.Font, glyph.Id, pen + glyph.Offset * size});
            pen.x += glyph.Advance * size;
        }
        pen.y -= (kLineHeight + box.LineGap) * size;
    }
    return layout;
}

Vec2 ShapedText::Measure(const TextBox& box) const {
    return Break(box, box.FontSize).Size * box.FontSize;
}

ShapedText::Block ShapedText::Break(const TextBox& box, float fontSize) const {
    Block block;
    if (_glyphs.empty() || fontSize <= 0) return block;

    const float room = (box.Area.width + kSlack) / fontSize;
    size_t begin = 0, lastStart = 0;
    float width = 0;
    const auto endLine = [&](size_t end) {
        block.Lines.push_back(LineOf(begin, end));
        begin = end;
        width = 0;
    };
    for (size_t i = 0; i < _glyphs.size();) {
        const Glyph& glyph = _glyphs[i];
        if (glyph.MayStartLine) lastStart = i;
        width += glyph.Advance;
        // Blanks may hang over the edge, and a wrapped line takes at least one glyph; without
        // that, a box narrower than a glyph would loop forever.
        if (box.Wrap && width > room && i > begin && !IsBlank(glyph.Character)) {
            block.SplitsAWord |= lastStart <= begin;
            // Goes back to the last allowed start. For "aa bb" with advances of 1 and a room of 4,
            // the second b overflows, i returns to 3, and the lines become "aa" and "bb".
            if (lastStart > begin) i = lastStart;
            endLine(i);
            continue;
        }
        ++i;
        if (glyph.Character == U'\n') endLine(i);
    }
    endLine(_glyphs.size());

    for (const Line& line : block.Lines) block.Size.x = std::max(block.Size.x, line.Width);
    // The gap counts only between lines: three lines with a gap of 0.1 are 3 * 1.3 - 0.1 = 3.8
    // high.
    block.Size.y = block.Lines.size() * (kLineHeight + box.LineGap) - box.LineGap;
    return block;
}

ShapedText::Line ShapedText::LineOf(size_t begin, size_t end) const {
    while (end > begin && IsBlank(_glyphs[end - 1].Character)) --end;
    Line line{begin, end, 0};
    for (size_t i = begin; i < end; ++i) line.Width += _glyphs[i].Advance;
    return line;
}

}  // namespace platform
