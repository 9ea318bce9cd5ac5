#include "localisation/Locale.h"

#include "app/util/StringExtension.h"
#include "platform/device/Device.h"

std::string Locale::GetLanguage() {
    return ToLanguageCode(Device::Locale());
}

std::string Locale::ToLanguageCode(std::string_view systemLocale) {
    const std::string code =
        StringExtension::Replace(systemLocale.substr(0, systemLocale.find_first_of(".@")), "-", "_");
    // These regions leave their script unsaid, and plain "zh" means the simplified one.
    if (code == "zh_TW" || code == "zh_HK" || code == "zh_MO") return StringExtension::Replace(code, "_", "_Hant_");
    return code;
}
