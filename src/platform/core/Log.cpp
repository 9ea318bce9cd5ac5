/*
 * Prints log lines to standard error through spdlog and passes them to the registered listeners.
 * One lock covers both, so lines from several threads do not mix, and a listener's destructor
 * waits for a call that is running on another thread.
 */
#include "platform/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {
namespace {

spdlog::level::level_enum ToBackend(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

struct LogState {
    // Recursive, so that a handler may itself log without locking up its own thread.
    std::recursive_mutex Mutex;
    std::vector<const LogListener::Handler*> Listeners;
    spdlog::logger Printer{"dovorave", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    LogState() {
        const char* wanted = std::getenv("DOVORAVE_LOG");
        Printer.set_pattern("[%^%l%$] %v");
        // This level limits only what is printed; listeners get Info lines whatever the variable
        // says.
        Printer.set_level(ToBackend(wanted && std::string_view(wanted) == "info" ? LogLevel::Info : LogLevel::Warning));
    }
};

// Never destroyed, since other threads and static destructors may still log at exit.
LogState& State() {
    static LogState* const state = new LogState;
    return *state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    const std::lock_guard lock(State().Mutex);
    State().Printer.log(ToBackend(level), line);
    for (const LogListener::Handler* listener : State().Listeners) (*listener)(level, line);
}

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

LogListener::LogListener(Handler handler) : _handler(std::move(handler)) {
    const std::lock_guard lock(State().Mutex);
    // The list holds the address of this member, so the listener must stay where it was built.
    State().Listeners.push_back(&_handler);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().Mutex);
    std::erase(State().Listeners, &_handler);
}

}  // namespace platform
