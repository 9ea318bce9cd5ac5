#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace platform {

/// The seconds that the key of an authored map stands for.
inline std::optional<float> ParseKeyTime(std::string_view text) {
    float time = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, time);
    if (error != std::errc() || end != last || !(time >= 0)) return std::nullopt;
    return time;
}

}  // namespace platform
