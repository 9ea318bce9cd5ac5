/*
 * Appends each event to the log as one line of JSON. Record measures the file before it writes
 * and, if the new line would pass the limit, first has DropOlderHalf rewrite the file with its
 * newer lines.
 */
#include "platform/device/AnalyticsLog.h"

#include <fstream>

#include "platform/core/Calendar.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

void DropOlderHalf(const Path& file) {
    const std::string lines = Files::Read(file).value_or("");
    // In a file of 524288 bytes the search starts at byte 262144 and cuts after the next newline,
    // so the first line kept is whole. The min keeps the unsigned subtraction from wrapping for a
    // shorter file.
    const size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), AnalyticsLog::kMaxBytes / 2));
    Files::Write(file, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

Pending<bool> AnalyticsLog::CheckAvailable() {
    return Pending<bool>::Later([] { return Files::CreateFolder(Files::DataFolder()); });
}

void AnalyticsLog::Record(std::string_view event, const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.Name] = value; }, parameter.Value);
    }
    const std::string time = Calendar::FormatUtc(Calendar::Now(), "%Y-%m-%dT%H:%M:%SZ");
    const std::string line = DumpJson({{"time", time}, {"event", event}, {"parameters", values}}) + "\n";

    const Path file = Files::DataFolder() / "analytics.jsonl";
    std::error_code absent;
    const uintmax_t size = std::filesystem::file_size(file, absent);
    // A failed size query, as before the first event, skips the trimming; opening for append then
    // creates the file.
    if (!absent && size + line.size() > kMaxBytes) DropOlderHalf(file);
    if (!(std::ofstream(file, std::ios::app) << line << std::flush)) Log::Warning("Cannot write {}", file.string());
}

}  // namespace platform
