/*
 * Checks the text of the game in two ways: that the copy keys in records and components exist in
 * some sheet, and that the fonts have a glyph for each character shown. Text written straight into
 * a component is covered by the second check as well.
 */
#include "bake/checks/Inspection.h"
#include "localisation/Copy.h"
#include "localisation/LocalisedTextBase.h"
#include "platform/text/FontAsset.h"
#include "platform/text/Text.h"
#include "platform/text/Unicode.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"

namespace bake {
namespace {

void CheckCopyKeys(const Inspection& content) {
    // Filled from all sheets before the first key is required, because a key may be defined in any
    // of them. This also catches a key repeated across two sheets.
    std::set<std::string> known;
    for (const AssetPtr<Copy>& sheet : content.Records<Copy>()) {
        for (const std::string& key : sheet->GetAllKeys()) {
            if (!known.insert(key).second)
                content.Report(sheet->AssetName(), key, "copy key '" + key + "' is given twice");
        }
    }
    const auto require = [&](const std::string& owner, const std::string& key) {
        // An empty key passes, as it asks for no copy.
        if (!key.empty() && !known.contains(key)) content.Report(owner, key, "unknown copy key '" + key + "'");
    };
    for (const auto& hero : content.Records<CharacterData>()) require(hero->Key(), hero->CharacterNameKey);
    for (const auto& boss : content.Records<BossData>()) require(boss->Key(), boss->BossTitle);
    for (const auto& vehicle : content.Records<VehicleData>()) require(vehicle->Key(), vehicle->VehicleNameKey);
    for (const auto& location : content.Records<LocationData>()) require(location->Key(), location->LocationNameKey);
    content.ForEachComponent<LocalisedTextBase>([&](const std::string& owner, const LocalisedTextBase& text) {
        require(owner, text.cmsKeyString);
        require(owner, text.androidCmsKeyString);
    });
}

void RequireGlyphs(const Inspection& content, const std::string& owner, const std::string& text) {
    // Works on code points, so a character of several bytes is looked up whole.
    for (const char32_t character : Unicode::Decode(text)) {
        // Spaces, tabs and line breaks need no glyph.
        if (character <= U' ' || FontAsset::Default()->FontFor(character)) continue;
        content.Report(owner, text, "no font has '" + Unicode::Encode({&character, 1}) + "'");
    }
}

void CheckGlyphs(const Inspection& content) {
    // Without a font in the content there is nothing to compare with.
    if (content.Records<FontAsset>().empty()) return;
    for (const AssetPtr<Copy>& sheet : content.Records<Copy>()) {
        for (const CopyData& row : sheet->dataArray) {
            // The languages are listed by hand, so a column that is added to the sheet goes
            // unchecked until it is named here.
            for (const std::string& text :
                 {row.Englishunitedkingdom, row.Englishunitedstates, row.Chinesesimplified, row.Chinesetraditional,
                  row.French, row.German, row.Italian, row.Korean, row.Portuguesebrazil, row.Russian,
                  row.Spanishlatinamerica, row.Spanish, row.Turkish, row.Polish}) {
                RequireGlyphs(content, sheet->AssetName(), text);
            }
        }
    }
    content.ForEachComponent<Text>(
        [&](const std::string& owner, const Text& text) { RequireGlyphs(content, owner, text.GetText()); });
}

const ContentRule kCopyKeys(&CheckCopyKeys);
const ContentRule kGlyphs(&CheckGlyphs);

}  // namespace
}  // namespace bake
