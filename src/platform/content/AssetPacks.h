#pragma once

#include <map>
#include <set>

#include "platform/core/Files.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/ValueType.h"

namespace platform {

enum class AssetPackStatus {
    Unknown,
    Pending,
    Downloading,
    Transferring,
    Completed,
    Failed,
    Canceled,
    WaitingForWifi,
    NotInstalled,
};
BOOST_DESCRIBE_ENUM(AssetPackStatus, Unknown, Pending, Downloading, Transferring, Completed, Failed, Canceled, WaitingForWifi, NotInstalled)

/// What the store reports as an asset pack's download goes on.
struct AssetPackInfo {
    std::string Name;
    AssetPackStatus Status = AssetPackStatus::Unknown;
    uint64_t Size = 0;
    uint64_t BytesDownloaded = 0;
    float TransferProgress = 0;
    std::string Error;
};

/// The store's asset packs. Each delivers the bundle of its name, from the configured asset-pack address.
class AssetPacks : public System {
public:
    static AssetPacks& Get() { return Runtime::Get<AssetPacks>(); }
    AssetPacks();

    // The store.

    /// Reports every change of status on a later frame.
    void Download(const std::string& name, Callback<const AssetPackInfo&> statusChanged);
    void Cancel(const std::string& name);
    /// Deletes a pack that was downloaded.
    void Remove(const std::string& name);
    /// Empty if the pack is not on the device.
    Path PathOf(const std::string& name) const;
    /// Asks the user; the downloads that wait go on if allowed, and are dropped if not.
    void RequestToUseMobileData(Callback<bool> answered);

    // The catalogue's view of them.

    bool IsRegistered(const std::string& name) const { return _registered.contains(name); }
    /// Lets the catalogue load the pack's bundle from `path`.
    void Register(const std::string& name, const Path& path);
    /// The packs that the store still owes the app.
    std::vector<std::string> Missing;

private:
    struct Transfer {
        RoutineHandle Work;
        Callback<const AssetPackInfo&> StatusChanged;
    };

    Routine RunDownload(std::string name, Callback<const AssetPackInfo&> statusChanged);

    std::set<std::string> _registered;
    std::map<std::string, Transfer> _transfers;
    bool _mobileDataAllowed = false;
};

}  // namespace platform
