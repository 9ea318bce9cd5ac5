/*
 * Does its work in ICU's UTF-16 strings, converting from UTF-8 or whole characters on the way in
 * and back on the way out.
 */
#include "platform/text/Unicode.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace platform {

namespace {

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

}  // namespace

std::u32string Unicode::Decode(std::string_view text) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::u32string characters;
    // Steps by whole characters, so a surrogate pair yields one entry.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) characters.push_back(units.char32At(i));
    return characters;
}

std::string Unicode::Encode(std::u32string_view text) {
    icu::UnicodeString units;
    for (const char32_t character : text) units.append(static_cast<UChar32>(character));
    return ToUtf8(units);
}

std::string Unicode::ToUpper(std::string_view text, const std::string& locale) {
    // With "tr" a small i gets a dotted capital. The length may change too, as ß becomes SS.
    return ToUtf8(icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale(locale.c_str())));
}

bool Unicode::SplitsAWord(std::string_view text, size_t character, const std::string& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> words(
        icu::BreakIterator::createWordInstance(icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status)) return false;
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    const int at = units.moveIndex32(0, static_cast<int>(character));
    // The two ends of the text cut nothing, and moveIndex32 holds an index past the end at the
    // end. In "ab cd", 1 splits a word and 2 does not.
    if (at <= 0 || at >= units.length()) return false;
    words->setText(units);
    return !words->isBoundary(at);
}

}  // namespace platform
