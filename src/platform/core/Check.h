#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace platform {

/// A broken rule of the code, such as the use of a dead reference. It ends the hook or routine it happens in, is logged
/// as an error, and the game goes on.
class CheckFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void Fail(std::string_view what, std::source_location where = std::source_location::current());

inline void Check(bool condition, std::string_view what, std::source_location where = std::source_location::current()) {
    if (!condition) Fail(what, where);
}

/// Logs the exception being handled, saying during what it was thrown.
void LogCurrentException(std::string_view during);

/// Runs `work`, and logs instead of passing on whatever it throws.
template <class Work>
void Guarded(std::string_view during, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(during);
    }
}

}  // namespace platform
