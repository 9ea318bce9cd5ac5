/*
 * Builds one text table per language and answers lookups from the table of the current one.
 * `Setup` gathers the sheets from the catalogue, and `Load` fills the tables and then picks the
 * language. A device code is matched to a row of the language table, that row's name gives a
 * column name, and the column name selects the texts. Changing the language only changes the code,
 * so no sheet is read again, and listeners of `EventLanguageChanged` fetch their texts anew.
 */
#include "localisation/CMS.h"

#include "app/util/StringExtension.h"
#include "localisation/Copy.h"
#include "localisation/Locale.h"
#include "localisation/SupportedLangs.h"
#include "platform/content/Catalogue.h"

namespace Brackenloft {
namespace {

constexpr std::string_view kSheetFolder = "Localised/Strings/CMS/";
constexpr std::string_view kLanguageTable = "Localised/Strings/CMS/SupportedLangs";

/// "English_UnitedKingdom" gives "Englishunitedkingdom".
std::string ColumnName(const std::string& lookupName) {
    std::string name = StringExtension::ToLowerAscii(lookupName);
    // The cast to unsigned char is needed because `toupper` is undefined for negative values,
    // which a plain char can hold.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    std::erase(name, '_');
    return name;
}

}  // namespace

void CMS::Setup() {
    std::vector<AssetPtr<Copy>> sheets;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (!entry.Key.starts_with(kSheetFolder)) continue;
        // The language table lies under the same folder. It is no `Copy`, so the cast gives null
        // and it is passed over.
        if (const AssetPtr<Copy> sheet = Assets::Load(entry).As<Copy>()) sheets.push_back(sheet);
    }
    Load(Assets::Load<SupportedLangs>(kLanguageTable), sheets, Locale::GetLanguage());
}

void CMS::Load(AssetPtr<SupportedLangs> langs, const std::vector<AssetPtr<Copy>>& sheets,
               const std::string& deviceCode) {
    _langs = std::move(langs);
    _textForKey.clear();
    for (const SupportedLangsData& language : Languages()) {
        const std::string name = ColumnName(language.NAME);
        const auto column = CopyData::Column(name);
        // Skips a language without a column in `CopyData`, and a name that was handled before.
        // Codes that share a name share one table, and filling it again would report every key as
        // a duplicate.
        if (!column || _textForKey.contains(name)) continue;
        TextTable& texts = _textForKey[name];
        for (const AssetPtr<Copy>& sheet : sheets) {
            for (const CopyData& row : sheet->dataArray) {
                // `emplace` does not overwrite, so for a repeated key the first text stays. The
                // error is logged once per language table.
                if (!texts.emplace(row.KEY, row.*column).second) Log::Error("The copy key {} is used twice", row.KEY);
            }
        }
    }
    DetermineCurrentLanguage(deviceCode);
}

const std::vector<SupportedLangsData>& CMS::Languages() const {
    // Static, so that the returned reference stays valid when no language table is loaded.
    static const std::vector<SupportedLangsData> none;
    return _langs ? _langs->dataArray : none;
}

void CMS::DetermineCurrentLanguage(const std::string& activeLocale) {
    if (Languages().empty()) return;
    _deviceLanguage = activeLocale;
    // The first row is the fallback if none of the codes below is found.
    _currentLanguage = Languages().front().KEY;
    // Tries the most exact code first: "zh_Hant_TW", then "zh_Hant", then "zh". Without an
    // underscore the search gives `npos`, and `substr` returns the whole code.
    const std::string withoutRegion = activeLocale.substr(0, activeLocale.rfind('_'));
    const std::string languageAlone = activeLocale.substr(0, activeLocale.find('_'));
    for (const std::string& code : {activeLocale, withoutRegion, languageAlone}) {
        if (const SupportedLangsData* row = GetLanguageDataForCode(code)) {
            // A row with `MAPSTO` is an alias, and the code it names becomes current. That code
            // needs a row of its own, or `FindText` finds no language.
            _currentLanguage = row->MAPSTO.empty() ? row->KEY : row->MAPSTO;
            return;
        }
    }
}

const std::string* CMS::FindText(std::string_view key) const {
    const SupportedLangsData* language = GetLanguageDataForCode(_currentLanguage);
    if (!language) return nullptr;
    const auto texts = _textForKey.find(ColumnName(language->NAME));
    if (texts == _textForKey.end()) return nullptr;
    const auto text = texts->second.find(key);
    // Points into the table, so it holds only until the next `Load`. An empty text still counts as
    // found.
    return text == texts->second.end() ? nullptr : &text->second;
}

std::string CMS::GetText(std::string_view key) const {
    const std::string* text = FindText(key);
    return text ? *text : fmt::format("!MISSING TEXT FOR KEY :: {}!", key);
}

std::string CMS::GetCurrentShortenedLanguage() const {
    return _currentLanguage.substr(0, _currentLanguage.find('_'));
}

std::vector<std::string> CMS::GetAllSupportedLanguages() const {
    std::vector<std::string> codes;
    for (const SupportedLangsData& row : Languages()) {
        // Aliases are left out, so an index into this list is not an index into the language
        // table.
        if (row.MAPSTO.empty()) codes.push_back(row.KEY);
    }
    return codes;
}

int CMS::GetIndexOfCurrentLanguage() const {
    const std::vector<std::string> codes = GetAllSupportedLanguages();
    const auto current = std::ranges::find(codes, _currentLanguage);
    return current == codes.end() ? 0 : static_cast<int>(current - codes.begin());
}

int CMS::LanguageCount() const {
    return static_cast<int>(Languages().size());
}

const SupportedLangsData* CMS::GetLanguageDataForCode(std::string_view code) const {
    const auto row = std::ranges::find(Languages(), code, &SupportedLangsData::KEY);
    return row == Languages().end() ? nullptr : &*row;
}

std::string CMS::GetNextLanguage(std::string_view lang) const {
    if (Languages().empty()) return _currentLanguage;
    const SupportedLangsData* row = GetLanguageDataForCode(lang);
    // Steps through all rows, aliases included, and wraps from the last to the first. An unknown
    // code also gives the first.
    return row && row != &Languages().back() ? (row + 1)->KEY : Languages().front().KEY;
}

void CMS::SetLanguage(std::string langName) {
    Log::Info("Setting language {}", langName);
    ChangeLanguage(std::move(langName));
}

void CMS::ChangeLanguage(std::string language) {
    const std::string before = _currentLanguage;
    // Stops as soon as the current language differs from the one before. Asked for the current
    // one, the first pass changes nothing and the next pass tries the following row; aliases of
    // the same language can take more passes. The limit ends the search when there is no other
    // language, and with two selectable languages it is four passes.
    for (size_t tries = 2 * GetAllSupportedLanguages().size(); tries > 0 && _currentLanguage == before; --tries) {
        DetermineCurrentLanguage(language);
        language = GetNextLanguage(language);
    }
    // Raised even if the language stayed the same.
    EventLanguageChanged.Raise();
}

void CMS::CycleLanguage() {
    // Starts from `_deviceLanguage`, which holds the code tried last and not the one it maps to,
    // so cycling moves on from an alias row instead of falling back.
    ChangeLanguage(GetNextLanguage(_deviceLanguage));
}

}  // namespace Brackenloft
