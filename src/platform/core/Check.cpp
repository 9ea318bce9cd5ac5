/*
 * Throws broken rules as exceptions that name their place in the source, and logs whatever
 * exception is in flight.
 */
#include "platform/core/Check.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace platform {

void Fail(std::string_view what, std::source_location where) {
    throw CheckFailure(fmt::format("{} ({}:{})", what, Path(where.file_name()).filename().string(), where.line()));
}

void LogCurrentException(std::string_view during) {
    try {
        // Rethrowing recovers the exception's type; outside a handler this would end the program.
        throw;
    } catch (const std::exception& failure) {
        Log::Error("Failure in {}: {}", during, failure.what());
    } catch (...) {
        Log::Error("Unknown failure in {}", during);
    }
}

}  // namespace platform
