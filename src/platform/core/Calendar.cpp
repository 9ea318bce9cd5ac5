/*
 * Converts dates to and from text through the C time functions, with local time and UTC differing
 * only in the function passed to the shared helpers. `Now` follows the system clock, or the
 * runtime's own clock when a start date is set.
 */
#include "platform/core/Calendar.h"

#include <ctime>

#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

using Clock = std::chrono::system_clock;

std::string Format(Date date, const char* pattern, std::tm* (*split)(const time_t*, std::tm*)) {
    const time_t seconds = Clock::to_time_t(date);
    std::tm parts{};
    split(&seconds, &parts);
    char text[128];
    // `strftime` returns 0 when the text and its end mark do not fit the 128 bytes, which gives an
    // empty string.
    return {text, std::strftime(text, sizeof(text), pattern, &parts)};
}

std::optional<Date> Parse(const std::string& text, const char* pattern, time_t (*join)(std::tm*)) {
    // Parts the pattern leaves out default to midnight on 1 January 1900; -1 lets `mktime` work
    // out daylight saving.
    std::tm parts{.tm_mday = 1, .tm_isdst = -1};
    const char* const end = strptime(text.c_str(), pattern, &parts);
    // A mismatch gives null and leftover text an earlier end: "2024-05-01x" by "%Y-%m-%d" stops
    // before the x, so nothing is returned.
    if (end != text.c_str() + text.size()) return std::nullopt;
    // Far years do not fit the clock; they become the furthest date whose distance from any other still does.
    const time_t furthest = Clock::to_time_t(Date::max()) / 2;
    return Clock::from_time_t(std::clamp(join(&parts), -furthest, furthest));
}

}  // namespace

Date Calendar::Now() {
    const std::optional<Date> start = Runtime::Options().StartDate;
    if (!start) return Clock::now();
    // With a start date, a clock reading of 90 gives that date plus 90 seconds.
    return *start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::Clock()));
}

std::string Calendar::FormatLocal(Date date, const char* pattern) {
    return Format(date, pattern, &localtime_r);
}

std::string Calendar::FormatUtc(Date date, const char* pattern) {
    return Format(date, pattern, &gmtime_r);
}

std::optional<Date> Calendar::ParseLocal(const std::string& text, const char* pattern) {
    return Parse(text, pattern, &mktime);
}

std::optional<Date> Calendar::ParseUtc(const std::string& text, const char* pattern) {
    return Parse(text, pattern, &timegm);
}

}  // namespace platform
