#pragma once

#include "platform/core/Files.h"
#include "platform/core/TypeInfo.h"

namespace platform {

/// The optional "platform.json" in the data folder. Its members are spelled as the fields.
struct DeviceSettings {
    int WindowWidth = 1280;
    int WindowHeight = 720;
    /// Where bundles and catalogue updates come from: a folder or an http(s) address that holds baked content.
    std::string ContentAddress;
    /// The same for the store's asset packs.
    std::string AssetPackAddress;
    /// The asset packs that the store still owes the app after its installation.
    std::vector<std::string> FastFollowPacks;
    /// Makes the store ask before it downloads.
    bool MeteredConnection = false;
    /// The http(s) addresses of the servers that hand out test groups and hold their configs, without a path.
    std::string MonetisationTestGroupAddress;
    std::string MonetisationConfigAddress;
    bool DebugServer = false;
    std::string DebugServerAddress = "127.0.0.1";

    /// The runtime's, read once.
    static DeviceSettings& Get();
    /// The defaults if the file is absent, or with a log line if it is broken; the default window, with a log line, in
    /// place of a size of zero or less.
    static DeviceSettings Read(const Path& dataFolder);

    PLATFORM_RECORD(DeviceSettings,
                    (WindowWidth, WindowHeight, ContentAddress, AssetPackAddress, FastFollowPacks, MeteredConnection,
                     MonetisationTestGroupAddress, MonetisationConfigAddress, DebugServer, DebugServerAddress))
};

}  // namespace platform
