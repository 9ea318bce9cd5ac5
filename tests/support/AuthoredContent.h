#pragma once

#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"

/// Adds an asset, given as its baked JSON, to the running runtime's catalogue.
inline void AddContent(const std::string& kind, const std::string& key, std::string_view text) {
    using namespace platform;
    const std::string file = key + "." + kind + ".json";
    Files::Write(Files::DataFolder() / file, text);
    Json entry{{"key", key}, {"kind", kind}, {"file", file}};
    if (const auto data = ParseJson(text); data && data->contains("type")) entry["type"] = (*data)["type"];
    Catalogue::Get().Add({{"assets", Json::array({entry})}}, Files::DataFolder());
}

/// Collects the error lines of the log.
struct ErrorLines {
    std::string Text;
    platform::LogListener Listener{[this](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::Error) Text += std::string(line) + "\n";
    }};
};
