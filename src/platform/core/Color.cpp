/*
 * Parses a palette name or a "#RRGGBB" or "#RRGGBBAA" text into four parts from 0 to 1.
 */
#include "platform/core/Color.h"

#include <charconv>

namespace platform {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
        {"ink", "#2B2350"},   {"cream", "#FFF6E3"}, {"gold", "#FFC933"},    {"green", "#3DBE5B"},
        {"coral", "#FF5D5D"}, {"sky", "#6EC8FF"},   {"grape", "#8A5CF0"},   {"shadow", "#5B57A6"},
        {"white", "#FFFFFF"}, {"black", "#000000"}, {"clear", "#00000000"},
    };
    for (const auto& [name, hex] : kPalette) {
        // A name becomes its hex text and takes the same path below; names are case-sensitive.
        if (name == text) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without alpha the colour is opaque: "#FFC933" becomes 0xFFC933FF, whose first part is 255 /
    // 255 = 1.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

}  // namespace platform
