/*
 * Chooses which font draws a character: the asset's own typeface first, then its fallbacks in
 * their listed order.
 */
#include "platform/text/FontAsset.h"

#include "platform/content/Assets.h"
#include "platform/text/Typeface.h"
#include "platform/text/Unicode.h"

namespace platform {

AssetPtr<FontAsset> FontAsset::Default() {
    return Assets::TryLoad<FontAsset>("DefaultFont");
}

bool FontAsset::HasCharacters(std::string_view text) const {
    return std::ranges::all_of(Unicode::Decode(text), [this](char32_t character) {
        return character <= U' ' || (Face && Face->Has(character));
    });
}

const FontAsset* FontAsset::FontFor(char32_t character) const {
    if (Face && Face->Has(character)) return this;
    // Only the typeface of a fallback is asked, not its own fallbacks, so fonts that name each
    // other cannot loop.
    for (const AssetPtr<FontAsset>& fallback : Fallbacks) {
        if (fallback && fallback->Face && fallback->Face->Has(character)) return fallback.Get();
    }
    return nullptr;
}

}  // namespace platform
