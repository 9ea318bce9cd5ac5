/*
 * Looks up the two signing passwords in the process environment on each call.
 */
#include "app/buildsettings/BuildSettingsData.h"

namespace {

std::string FromEnvironment(const char* name) {
    const char* const value = std::getenv(name);
    // An unset variable gives null, from which a std::string must not be built.
    return value ? value : "";
}

}  // namespace

std::string BuildSettingsData::AndroidKeystorePassword() {
    return FromEnvironment("AndroidKeystorePassword");
}

std::string BuildSettingsData::AndroidKeyAliasPassword() {
    return FromEnvironment("AndroidKeyAliasPassword");
}
