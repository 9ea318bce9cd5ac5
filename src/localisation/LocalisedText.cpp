/*
 * Adds capitals and a font check to the base class's text. `Start` lets the base set the copy
 * first, because the check looks at the characters that are really in the text box.
 */
#include "localisation/LocalisedText.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "platform/text/FontAsset.h"
#include "platform/text/Text.h"
#include "platform/text/Unicode.h"

void LocalisedText::Start() {
    LocalisedTextBase::Start();
    const Ref<Text> textbox = Get<Text>();
    if (textbox && AutoOverrideFontFallback) SetMissionHeading(*textbox);
}

std::string LocalisedText::LocalisedCopy() const {
    const std::string copy = LocalisedTextBase::LocalisedCopy();
    // The language goes along because capitals depend on it: in Turkish, "i" becomes a dotted
    // capital.
    return ForceAllCaps ? Unicode::ToUpper(copy, Services::CMS()->GetCurrentLanguage()) : copy;
}

void LocalisedText::SetMissionHeading(Text& text) {
    Log::Info("Checking if font has characters: {}", text.GetText());
    if (!text.Font || text.Font->HasCharacters(text.GetText())) return;

    Log::Info("Checking if font has characters 2: {}", text.GetText());
    // Fallbacks are tried in order, and one must cover the whole text. If none does, the text
    // stays as it is.
    for (const AssetPtr<FontAsset>& fallback : text.Font->Fallbacks) {
        if (!fallback->HasCharacters(text.GetText())) continue;
        // The tag is put in front and not closed, so it applies to all the text after it.
        text.SetText(fmt::format("<font=\"{}\">{}", fallback->AssetName(), text.GetText()));
        break;
    }
    Log::Info("Checking if font has characters 3: {}", text.GetText());
    text.Margins = {};
}
