#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

using Date = std::chrono::system_clock::time_point;

/// The date and time of day, and their texts, which never depend on the locale.
class Calendar {
public:
    static Date Now();
    /// `date` in the user's time zone, or in UTC, by a strftime pattern.
    static std::string FormatLocal(Date date, const char* pattern);
    static std::string FormatUtc(Date date, const char* pattern);
    /// Nothing unless all of `text` fits the strptime pattern.
    static std::optional<Date> ParseLocal(const std::string& text, const char* pattern);
    static std::optional<Date> ParseUtc(const std::string& text, const char* pattern);
};

}  // namespace platform
