#pragma once

#include <string>

namespace platform {

/// Small values that outlast the app, in "preferences.json" in the data folder.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, std::string value);
    /// Nothing is written before this.
    static bool Save();
};

}  // namespace platform
