/*
 * Holds integers and texts in memory, loaded when their runtime system is created. Setters change
 * only that copy, and Save writes all of it to one JSON file. The two kinds live in separate maps,
 * so one key can have both an integer and a text.
 */
#include "platform/device/Preferences.h"

#include "platform/core/Files.h"
#include "platform/core/JsonMapping.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct PreferenceValues {
    OrderedMap<std::string, int> Integers;
    OrderedMap<std::string, std::string> Texts;

    PLATFORM_RECORD(PreferenceValues, (Integers, Texts))
};

Path PreferencesFile() {
    return Files::DataFolder() / "preferences.json";
}

struct LoadedPreferences : System {
    LoadedPreferences() {
        // Without a file the maps stay empty. Text that does not parse falls back to Values, which
        // is still empty at this point.
        if (const auto text = Files::Read(PreferencesFile())) Values = FromJson<PreferenceValues>(*text).value_or(Values);
    }

    PreferenceValues Values;
};

PreferenceValues& Values() {
    return Runtime::Get<LoadedPreferences>().Values;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    // The pointer tells a stored zero from a missing key; only the latter gives the fallback.
    const int* value = Values().Integers.Find(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const std::string* value = Values().Texts.Find(key);
    return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Values().Integers[key] = value;
}

void Preferences::SetString(const std::string& key, std::string value) {
    Values().Texts[key] = std::move(value);
}

bool Preferences::Save() {
    return Files::Write(PreferencesFile(), ToJson(Values()));
}

}  // namespace platform
