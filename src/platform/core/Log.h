#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// The log, safe to use from any thread: `Log::Info("Loaded {}", key)`.
class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// Hears every log line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler _handler;
};

}  // namespace platform
