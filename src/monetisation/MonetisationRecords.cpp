/*
 * Converts between the stored records' text and usable values, and gives rules their identity. The
 * parsers answer unusable input with nothing instead of a default, so callers can tell it from a
 * real value.
 */
#include "monetisation/MonetisationRecords.h"

#include "app/util/StringExtension.h"
#include "platform/device/Device.h"

namespace Avenor::MonetisationManager {

namespace {

constexpr const char* kStoredTimePattern = "%d/%m/%Y %H:%M:%S";

}  // namespace

const std::string& MonetisationTrigger::GUID() {
    AssignGUID();
    return TriggerGuid;
}

void MonetisationTrigger::AssignGUID() {
    // An identity once made is kept, because the counters are stored under it.
    if (TriggerGuid.empty()) TriggerGuid = Device::NewGuid(true);
}

std::string FormatStoredTime(Date time) {
    return Calendar::FormatUtc(time, kStoredTimePattern);
}

std::optional<Date> ParseStoredTime(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return Calendar::ParseUtc(text, kStoredTimePattern);
}

std::optional<int> ParseInteger(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // A plus is taken off here and a minus is left for the conversion: " +42 " becomes "42".
    if (text.starts_with('+')) text.remove_prefix(1);
    return StringExtension::ToNumber<int>(text);
}

std::optional<std::string> ImageFileName(std::string_view address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) return std::nullopt;
    // Cut before the last slash is sought, so "/a/b.png?x=c/d" gives "b.png" and not "d".
    address = address.substr(0, address.find_first_of("?#"));
    const size_t host = address.find("//") + 2;
    const size_t slash = address.rfind('/');
    // With no path, the last slash is the one just before the host.
    if (slash == std::string_view::npos || slash < host) return std::nullopt;
    const std::string_view name = address.substr(slash + 1);
    // The explicit length of 2 keeps the null character in the set.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view("\\\0", 2)) != name.npos)
        return std::nullopt;
    return std::string(name);
}

}  // namespace Avenor::MonetisationManager
