#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/Graphic.h"

namespace platform {

class FontAsset;
struct TextLayout;

/// Text in a rectangle of a canvas. A leading `<font="Key">` picks another font, and `<br>` breaks the line.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    /// The default font, unless one is authored.
    AssetPtr<FontAsset> Font;
    float FontSize = 24;
    /// Text that does not fit shrinks, down to this size; 0 never shrinks it.
    float MinFontSize = 0;
    Alignment Align = Alignment::Center;
    bool Wrap = true;
    /// Extra room between lines, in hundredths of the font size.
    float LineSpacing = 0;
    /// Left, top, right, bottom.
    Vec4 Margins;
    /// As a share of the font size, at most 0.18.
    float OutlineWidth = 0;
    Color OutlineColor = Color::Black();
    /// A copy in the outline's colour lies this share of the font size lower.
    float ShadowDrop = 0;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// The text without its tags.
    std::string PlainText() const;
    /// The glyphs as they are set now.
    const TextLayout& GetLayout();

    void OnAttach() override;
    void Paint(Painter& painter) override;
    float PreferredSize(int axis) override;

private:
    struct Cache;
    Cache& FreshCache();

    std::string _text;
    std::shared_ptr<Cache> _cache;

    PLATFORM_COMPONENT(Text, Graphic,
                       (("Text", _text), Font, FontSize, MinFontSize, Align, Wrap, LineSpacing, Margins, OutlineWidth,
                        OutlineColor, ShadowDrop))
};

}  // namespace platform
