#pragma once

#include <string>

/// The device's language, in the form of the language table's codes: "de_DE.UTF-8@euro" gives "de_DE", "zh_TW" gives
/// "zh_Hant_TW", and an unset or "C" locale gives "en_GB".
class Locale {
public:
    static std::string GetLanguage();
    static std::string GetLocale() { return GetLanguage(); }
};
