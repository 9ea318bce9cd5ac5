/*
 * Applies the current language's row of the font table to the text on the same node at start;
 * without a table the text stays untouched.
 */
#include "localisation/TMPFontSwapper.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "localisation/TMPLocalisedFontAssets.h"
#include "platform/text/FontAsset.h"
#include "platform/text/Text.h"

void TMPFontSwapper::Start() {
    const auto table = Assets::TryLoad<TMPLocalisedFontAssets>("Fonts/LocalisedFonts");
    if (!table) return;
    const LocalisedFontSet& set = table->GetFont(Services::CMS()->GetCurrentLanguage());

    Text& text = *Get<Text>();
    if (!set.Font.empty()) {
        if (const AssetPtr<FontAsset> font = Assets::Load<FontAsset>(set.Font)) text.Font = font;
    }
    text.Margins.y = set.TopMargin;
    text.LineSpacing = set.LineSpacing;
    RectTransform& rect = text.GetRectTransform();
    // Only explicit line breaks count: text wrapped by its width alone is not moved.
    if (text.GetText().find('\n') != std::string::npos) rect.SetAnchoredY(rect.AnchoredPosition().y - set.YOffset);
}
