/*
 * Downloads asset packs in routines that report each step to a callback, and tells the catalogue
 * where the packs on the device lie. A download first asks PathOf whether the files are already
 * there, waits for consent on a metered connection, then leaves the copying to
 * BundleFiles::Install. Completion does not register the pack: that takes a call of Register. One
 * Transfer is kept per name, through which Cancel, a repeated Download or a refusal of mobile data
 * stops the work.
 */
#include "platform/content/AssetPacks.h"

#include "platform/content/BundleFiles.h"
#include "platform/content/Bundles.h"
#include "platform/content/Catalogue.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceSettings.h"

namespace platform {
namespace {

Path DownloadFolder(const std::string& name) {
    return Files::DataFolder() / "AssetPacks" / name;
}

}  // namespace

AssetPacks::AssetPacks() {
    // That sets the folders of all bundles, so it must not come after the packs have set theirs.
    Bundles::Get();
    std::set<std::string> names;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) names.insert(entry.Bundle);
    for (const std::string& name : names) {
        // An entry without a bundle adds an empty name here; BundleFiles holds no files for it, so
        // its path is empty and it is skipped.
        if (const Path path = PathOf(name); !path.empty()) Register(name, path);
    }
    for (const std::string& name : DeviceSettings::Get().FastFollowPacks) {
        if (!IsRegistered(name)) Missing.push_back(name);
    }
}

Path AssetPacks::PathOf(const std::string& name) const {
    const BundleFiles files(name);
    // The content folder comes first, so a pack that came with the app wins over a downloaded
    // copy.
    for (const Path& folder : {Files::ContentFolder(), DownloadFolder(name)}) {
        if (files.AreAllIn(folder)) return folder;
    }
    return {};
}

void AssetPacks::Register(const std::string& name, const Path& path) {
    _registered.insert(name);
    Catalogue::Get().SetBundleFolder(name, path);
}

void AssetPacks::Download(const std::string& name, Callback<const AssetPackInfo&> statusChanged) {
    // Two routines for one pack would write to the same partial folder.
    _transfers[name].Work.Stop();
    _transfers[name] = {Routines::Start(this, RunDownload(name, statusChanged)), statusChanged};
}

Routine AssetPacks::RunDownload(std::string name, Callback<const AssetPackInfo&> statusChanged) {
    const BundleFiles files(name);
    AssetPackInfo info{name, AssetPackStatus::Unknown, static_cast<uint64_t>(files.Bytes()), 0, 0, ""};
    const auto report = [&](AssetPackStatus status) {
        info.Status = status;
        statusChanged(info);
    };
    // Puts even the first report after Download has returned.
    co_await NextFrame();
    if (files.Empty()) co_return report(AssetPackStatus::Unknown);

    if (PathOf(name).empty()) {
        report(AssetPackStatus::Pending);
        if (DeviceSettings::Get().MeteredConnection && !_mobileDataAllowed) {
            report(AssetPackStatus::WaitingForWifi);
            co_await Until([this] { return _mobileDataAllowed; });
        }
        info.Error = co_await files.Install(DeviceSettings::Get().AssetPackAddress, DownloadFolder(name), [&](int64_t size) {
            info.BytesDownloaded += size;
            // Size is at least 1 here, as an empty bundle has returned above. With files of 300
            // and 100 bytes, progress goes to 0.75 and then 1.
            info.TransferProgress = static_cast<float>(info.BytesDownloaded) / info.Size;
            report(AssetPackStatus::Downloading);
        });
        if (!info.Error.empty()) co_return report(AssetPackStatus::Failed);
    }
    info.TransferProgress = 1;
    report(AssetPackStatus::Completed);
}

void AssetPacks::Cancel(const std::string& name) {
    // Takes the transfer out of the map, so that its callback is still at hand for the later
    // frame.
    const Transfer transfer = std::exchange(_transfers[name], {});
    if (!transfer.Work.Running()) return;
    transfer.Work.Stop();
    OnLaterFrame([=] { transfer.StatusChanged({name, AssetPackStatus::Canceled, 0, 0, 0, ""}); });
}

void AssetPacks::Remove(const std::string& name) {
    // Leaves alone a pack found in the content folder, and one that is absent, whose path is
    // empty.
    if (PathOf(name) != DownloadFolder(name)) return;
    Files::Remove(DownloadFolder(name));
    _registered.erase(name);
    Catalogue::Get().SetBundleFolder(name, {});
}

void AssetPacks::RequestToUseMobileData(Callback<bool> answered) {
    OnLaterFrame([self = Ref<AssetPacks>(this), answered] {
        if (!self) return;
        self->_mobileDataAllowed = Device::Ask(Device::kProductName, "Download over a metered connection?", "Download", "Not now");
        if (!self->_mobileDataAllowed) {
            for (const auto& [name, transfer] : self->_transfers) transfer.Work.Stop();
        }
        answered(self->_mobileDataAllowed);
    });
}

}  // namespace platform
