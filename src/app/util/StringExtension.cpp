/*
 * Builds new strings from views of the caller's text, and matches text against the names and
 * numbers of an enum.
 */
#include "app/util/StringExtension.h"

namespace StringExtension {

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 for ever.
    if (from.empty()) return std::string(text);
    std::string replaced;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        // Text put in is not searched again: "aa" with "a" replaced by "ab" gives "abab".
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest counts even when empty: "a,,b," gives "a", "", "b" and "", and empty text gives one
    // empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int64_t> FindEnumerator(std::span<const Enumerator> members, std::string_view value) {
    const std::string wanted = ToLowerAscii(value);
    for (const Enumerator& member : members) {
        if (wanted == ToLowerAscii(member.Name) || wanted == std::to_string(member.Value)) return member.Value;
    }
    return std::nullopt;
}

}  // namespace StringExtension
