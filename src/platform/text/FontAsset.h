#pragma once

#include "platform/core/TypeInfo.h"

namespace platform {

class Typeface;

/// A typeface, and the fonts that stand in for the characters it lacks.
class FontAsset final : public Asset {
public:
    AssetPtr<Typeface> Face;
    std::vector<AssetPtr<FontAsset>> Fallbacks;
    /// Thickens every stroke by this share of the font size on each side.
    float Weight = 0;

    /// The font of texts that name none: the record "DefaultFont".
    static AssetPtr<FontAsset> Default();

    /// Whether its own typeface, without the fallbacks, has every printed character.
    bool HasCharacters(std::string_view text) const;
    /// Itself or the first of its fallbacks that has the character; null if none does.
    const FontAsset* FontFor(char32_t character) const;

    PLATFORM_ASSET(FontAsset, Asset, (Face, Fallbacks, Weight))
};

}  // namespace platform
