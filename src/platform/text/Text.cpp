/*
 * Turns a tagged string into glyphs on a painter. Parse splits off the font tag, FreshCache shapes
 * the body when the string or the font has changed, and GetLayout sets the shaped text again only
 * when the box differs from the last one. Paint then draws that layout in up to three passes:
 * shadow, outline, face. PreferredSize uses the same shaping but leaves the stored layout alone.
 */
#include "platform/text/Text.h"

#include "platform/content/Assets.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typeface.h"
#include "platform/ui/Painter.h"

namespace platform {

namespace {

constexpr std::string_view kFontTagStart = "<font=\"";
constexpr std::string_view kFontTagEnd = "\">";
constexpr std::string_view kBreakTag = "<br>";
/// Beyond this an outline would run into the edge of its glyph's field.
constexpr float kWidestStroke = 0.88f * Typeface::kFieldReach;

struct Markup {
    std::string FontName;
    std::string Body;
};

Markup Parse(std::string_view text) {
    Markup markup;
    // The search starts behind the opening; in a text shorter than that it finds nothing, and an
    // unclosed tag stays in the body as it is.
    const size_t tagEnd = text.find(kFontTagEnd, kFontTagStart.size());
    if (text.starts_with(kFontTagStart) && tagEnd != std::string_view::npos) {
        markup.FontName = text.substr(kFontTagStart.size(), tagEnd - kFontTagStart.size());
        text.remove_prefix(tagEnd + kFontTagEnd.size());
    }
    markup.Body = text;
    for (size_t at = 0; (at = markup.Body.find(kBreakTag, at)) != std::string::npos;) {
        markup.Body.replace(at, kBreakTag.size(), "\n");
    }
    return markup;
}

TextBox BoxOf(const Text& text) {
    const Rect rect = text.GetRectTransform().GetRect();
    const Vec4 margins = text.Margins;
    // The y axis points up, so the bottom margin moves the lower corner and the top margin the
    // upper one.
    const Rect area =
        Rect::FromCorners(rect.Min() + Vec2(margins.x, margins.w), rect.Max() - Vec2(margins.z, margins.y));
    return {area, text.FontSize, text.MinFontSize, text.Align, text.Wrap, text.LineSpacing / 100};
}

/// `thickening` and `drop` are in font sizes.
void PaintGlyphs(Painter& painter, const TextLayout& layout, Color tint, float thickening, float drop) {
    const float size = layout.FontSize;
    for (const SetGlyph& glyph : layout.Glyphs) {
        const Typeface::GlyphPicture& picture = glyph.Font->Face->PictureOf(glyph.Id);
        if (!picture.Page) continue;
        const Vec2 pen = glyph.Position - Vec2(0, drop * size);
        // A field's values run from 0 to 1 over twice the reach, 0.5 font sizes, so a stroke of
        // 0.1 becomes a dilation of 0.2. The cap is 0.22 before the division.
        const float dilation = std::min(glyph.Font->Weight + thickening, kWidestStroke) / (2 * Typeface::kFieldReach);
        painter.AddGlyph(picture.Page,
                         Rect::FromCorners(pen + picture.Area.Min() * size, pen + picture.Area.Max() * size),
                         picture.Uv, tint, dilation);
    }
}

}  // namespace

/// The last shaping and setting, with what they were made from.
struct Text::Cache {
    // FreshCache fills the first two members by position, so they must stay first. Shaped points
    // to its fonts without owning them, so the font pointers are kept beside it.
    std::string Source;
    AssetPtr<FontAsset> OwnFont;
    AssetPtr<FontAsset> TaggedFont;
    ShapedText Shaped;
    std::optional<TextBox> Box;
    TextLayout Layout;
};

std::string Text::PlainText() const {
    return Parse(_text).Body;
}

const TextLayout& Text::GetLayout() {
    Cache& cache = FreshCache();
    const TextBox box = BoxOf(*this);
    if (cache.Box != box) {
        cache.Box = box;
        cache.Layout = cache.Shaped.Set(box);
    }
    return cache.Layout;
}

void Text::OnAttach() {
    Graphic::OnAttach();
    if (!Font) Font = FontAsset::Default();
}

void Text::Paint(Painter& painter) {
    if (Tint.a <= 0) return;
    const TextLayout& layout = GetLayout();
    // All outlines go first, so that none covers the face of the letter before it.
    const Color outline = OutlineColor.WithAlpha(OutlineColor.a * Tint.a);
    if (ShadowDrop > 0) PaintGlyphs(painter, layout, outline, OutlineWidth, ShadowDrop);
    if (OutlineWidth > 0) PaintGlyphs(painter, layout, outline, OutlineWidth, 0);
    PaintGlyphs(painter, layout, Tint, 0, 0);
}

float Text::PreferredSize(int axis) {
    TextBox box = BoxOf(*this);
    // The height depends on the wrapping at the present width, so the width must be settled first.
    // The width itself is measured with only the text's own breaks.
    if (axis == RectTransform::kVertical) return FreshCache().Shaped.Measure(box).y + Margins.y + Margins.w;
    box.Wrap = false;
    return FreshCache().Shaped.Measure(box).x + Margins.x + Margins.z;
}

Text::Cache& Text::FreshCache() {
    if (_cache && _cache->Source == _text && _cache->OwnFont == Font) return *_cache;

    _cache = std::make_shared<Cache>(_text, Font);
    if (!Font) return *_cache;
    const Markup markup = Parse(_text);
    if (!markup.FontName.empty()) _cache->TaggedFont = Assets::TryLoad<FontAsset>(markup.FontName);
    // If the tagged font fails to load, the text's own font takes its place; if it loads, the own
    // font still serves as backup.
    _cache->Shaped = ShapedText(markup.Body, _cache->TaggedFont ? *_cache->TaggedFont : *Font, *Font);
    return *_cache;
}

}  // namespace platform
