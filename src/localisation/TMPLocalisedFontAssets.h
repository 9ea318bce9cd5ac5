#pragma once

#include "app/Game.h"

/// How the texts of one language are set.
struct LocalisedFontSet {
    std::string Language;
    /// The key of a font; empty keeps the text's own.
    std::string Font;
    float TopMargin = 0;
    float LineSpacing = 0;
    /// How far a text of several lines is moved down.
    float YOffset = 0;

    PLATFORM_RECORD(LocalisedFontSet, (Language, Font, TopMargin, LineSpacing, YOffset))
};

/// The font table, "Fonts/LocalisedFonts".
class TMPLocalisedFontAssets : public Asset {
public:
    LocalisedFontSet DefaultFont;
    std::vector<LocalisedFontSet> FallbackFontsForLanguage;

    const LocalisedFontSet& GetFont(std::string_view language) const {
        const auto set = std::ranges::find(FallbackFontsForLanguage, language, &LocalisedFontSet::Language);
        return set == FallbackFontsForLanguage.end() ? DefaultFont : *set;
    }

    PLATFORM_ASSET(TMPLocalisedFontAssets, Asset, (DefaultFont, FallbackFontsForLanguage))
};
