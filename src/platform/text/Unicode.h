#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Operations on UTF-8 text. Broken bytes become the replacement character.
class Unicode {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    /// `locale` is a code such as "tr", for the languages that have rules of their own.
    static std::string ToUpper(std::string_view text, const std::string& locale = {});
    /// Whether a line that began at that character would cut a word in two, by the language's own idea of a word (a
    /// dictionary's, for scripts written without spaces).
    static bool SplitsAWord(std::string_view text, size_t character, const std::string& locale);
};

}  // namespace platform
