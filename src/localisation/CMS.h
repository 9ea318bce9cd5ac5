#pragma once

#include "app/startup/AbstractService.h"
#include "localisation/Strings.h"

class Copy;
class SupportedLangs;
struct SupportedLangsData;

namespace Brackenloft {

/// Serves every text of the game by its copy key, in the language nearest to the device's.
class CMS : public AbstractService {
public:
    using CMSEvent = Event<>;

    static constexpr std::array Symbols{"USES_CMS"};

    CMSEvent EventLanguageChanged;

    void Setup() override;
    /// Takes its texts from these sheets and chooses the language for that device code.
    void Load(AssetPtr<SupportedLangs> langs, const std::vector<AssetPtr<Copy>>& sheets, const std::string& deviceCode);

    /// For an unknown key, a marker text that names it.
    std::string GetText(std::string_view key) const;
    bool HasKey(std::string_view key) const { return FindText(key) != nullptr; }

    const std::string& GetCurrentLanguage() const { return _currentLanguage; }
    /// The current code up to its first underscore.
    std::string GetCurrentShortenedLanguage() const;
    const std::string& GetDeviceLanguage() const { return _deviceLanguage; }
    /// The codes of the selectable languages.
    std::vector<std::string> GetAllSupportedLanguages() const;
    int GetIndexOfCurrentLanguage() const;
    /// The number of codes, selectable or not.
    int LanguageCount() const;
    const SupportedLangsData* GetLanguageDataForCode(std::string_view code) const;
    std::string GetNextLanguage(std::string_view lang) const;

    void SetLanguage(std::string langName);
    /// Asked for the language that is current, it moves on to the next.
    void ChangeLanguage(std::string language);
    void CycleLanguage();

private:
    using TextTable = std::map<std::string, std::string, std::less<>>;

    const std::vector<SupportedLangsData>& Languages() const;
    const std::string* FindText(std::string_view key) const;
    void DetermineCurrentLanguage(const std::string& activeLocale);

    /// By column name, so that the codes of one language share their texts.
    std::map<std::string, TextTable> _textForKey;
    std::string _currentLanguage = "EnglishUnitedKingdom";
    std::string _deviceLanguage;
    AssetPtr<SupportedLangs> _langs;

    PLATFORM_COMPONENT(CMS, AbstractService, ())
};

}  // namespace Brackenloft
