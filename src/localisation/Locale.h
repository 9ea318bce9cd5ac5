#pragma once

#include <string>
#include <string_view>

/// The device's language, in the form of the language table's codes.
class Locale {
public:
    static std::string GetLanguage();
    static std::string GetLocale() { return GetLanguage(); }
    /// "de_DE.UTF-8@euro" gives "de_DE"; "zh_TW" gives "zh_Hant_TW".
    static std::string ToLanguageCode(std::string_view systemLocale);
};
