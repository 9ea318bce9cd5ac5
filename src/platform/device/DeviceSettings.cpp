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
    if (!Files::Exists(file)) return {};
    if (const auto settings = FromJson<DeviceSettings>(Files::Read(file).value_or(""))) return *settings;
    Log::Warning("Ignoring {}, which cannot be read", file.string());
    return {};
}

}  // namespace platform
