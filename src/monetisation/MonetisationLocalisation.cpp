/*
 * Holds the module's text table and resolves a locale code to a language in it. A null table means
 * that no texts have been given yet, and lookups then return an empty string.
 */
#include "monetisation/MonetisationLocalisation.h"

namespace Avenor::MonetisationManager {

namespace {

/// `code` without its last "_" part.
std::string Shortened(const std::string& code) {
    const size_t cut = code.rfind('_');
    return cut == std::string::npos ? code : code.substr(0, cut);
}

}  // namespace

void MonetisationLocalisation::Init(const std::string& selectedLanguage,
                                    const std::vector<MM_LocalisedText>& localisedTextFile) {
    // The table is stored first because GetActiveLocale searches it on the next line.
    _textLookup = localisedTextFile;
    _selectedLanguage = GetActiveLocale(_selectedLanguage.empty() ? selectedLanguage : _selectedLanguage);
}

void MonetisationLocalisation::SetLanguage(const std::string& language) {
    // Before the texts arrive the code is kept as given; Init then prefers it to its own argument
    // and resolves it.
    _selectedLanguage = _textLookup ? GetActiveLocale(language) : language;
}

void MonetisationLocalisation::UpdateLocalisedTextFile(const std::vector<MM_LocalisedText>& localisedTextFile) {
    _textLookup = localisedTextFile;
}

bool MonetisationLocalisation::HasLanguage(const std::string& language) const {
    return _textLookup &&
           std::ranges::any_of(*_textLookup, [&](const MM_LocalisedText& texts) { return texts.Language == language; });
}

// Tries "zh_Hant_TW", then "zh_Hant", then "zh", and then takes the first language of the table. A
// code with no underscore left is returned as it is, even if the table lacks it, so "fr_FR" gives
// at least "fr".
std::string MonetisationLocalisation::GetActiveLocale(const std::string& lang) const {
    if (HasLanguage(lang) || lang.find('_') == std::string::npos) return lang;
    const std::string once = Shortened(lang);
    if (HasLanguage(once) || once.find('_') == std::string::npos) return once;
    const std::string twice = Shortened(once);
    if (HasLanguage(twice) || !_textLookup || _textLookup->empty()) return twice;
    return _textLookup->front().Language;
}

std::string MonetisationLocalisation::GetText(const std::string& key, const std::string& language) const {
    if (!_textLookup) return "";
    Log::Info("Is text lookup null? {}", ToJson(*_textLookup));
    const auto texts = std::ranges::find(*_textLookup, language, &MM_LocalisedText::Language);
    if (texts == _textLookup->end()) {
        Log::Info("What language are we using{}", language);
        return "";
    }
    const auto text = std::ranges::find(texts->Text, key, &MM_LocalisedTextObject::Key);
    return text == texts->Text.end() ? "" : text->Value;
}

}  // namespace Avenor::MonetisationManager
