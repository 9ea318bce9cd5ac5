/*
 * Reads the settings when their runtime system is created and keeps them there. Get hands out a
 * mutable reference to that copy, so a change is seen by later callers but is not written back to
 * the file.
 */
#include "platform/device/DeviceSettings.h"

#include "platform/core/JsonMapping.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct LoadedSettings : System {
    DeviceSettings Settings = DeviceSettings::Read(Files::DataFolder());
};

}  // namespace

DeviceSettings& DeviceSettings::Get() {
    return Runtime::Get<LoadedSettings>().Settings;
}

DeviceSettings DeviceSettings::Read(const Path& dataFolder) {
    const Path file = dataFolder / "platform.json";
    // Absence is the normal case and returns before any warning.
    if (!Files::Exists(file)) return {};
    std::optional<DeviceSettings> settings = FromJson<DeviceSettings>(Files::Read(file).value_or(""));
    if (!settings) {
        Log::Warning("Ignoring {}, which cannot be read", file.string());
        return {};
    }
    // One bad side replaces both, which keeps the default proportions: 1920x0 opens at 1280x720.
    if (settings->WindowWidth <= 0 || settings->WindowHeight <= 0) {
        const DeviceSettings defaults;
        Log::Warning("A window of {}x{} cannot be opened; it opens at {}x{}", settings->WindowWidth,
                     settings->WindowHeight, defaults.WindowWidth, defaults.WindowHeight);
        settings->WindowWidth = defaults.WindowWidth;
        settings->WindowHeight = defaults.WindowHeight;
    }
    return *settings;
}

}  // namespace platform
