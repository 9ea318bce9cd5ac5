#pragma once

#include "monetisation/MonetisationRecords.h"

namespace Avenor::MonetisationManager {

/// The module's own texts, which come with its config, and the language they are read in.
class MonetisationLocalisation : public Component {
public:
    /// A language chosen before keeps its place and is only resolved again against the new texts.
    void Init(const std::string& selectedLanguage, const std::vector<MM_LocalisedText>& localisedTextFile);
    void SetLanguage(const std::string& language);
    void UpdateLocalisedTextFile(const std::vector<MM_LocalisedText>& localisedTextFile);
    /// The language that the texts answer for `lang`: itself, shortened by its last parts, or the first language.
    std::string GetActiveLocale(const std::string& lang) const;
    /// Empty if the selected language or the key is missing.
    std::string GetText(const std::string& key) const { return GetText(key, _selectedLanguage); }
    std::string GetText(const std::string& key, const std::string& language) const;

    const std::string& SelectedLanguage() const { return _selectedLanguage; }

private:
    bool HasLanguage(const std::string& language) const;

    std::optional<std::vector<MM_LocalisedText>> _textLookup;
    std::string _selectedLanguage;

    PLATFORM_COMPONENT(MonetisationLocalisation, Component, ())
};

}  // namespace Avenor::MonetisationManager
