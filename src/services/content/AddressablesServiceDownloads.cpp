/*
 * Fetches remote content by two routes, bundles found by key and asset packs found by name, and
 * reports how far the latest has got. The public calls wrap private coroutines in `StartTask`. A
 * bundle download is awaited through its own handle, while a pack download is driven by status
 * callbacks that clear a shared flag on which its coroutine waits. `Progress` reads
 * `CurrentDownloadHandle` first and `_padDownloadInfo` second, so each route clears the other's
 * state before it begins to download.
 */
#include "services/content/AddressablesService.h"

Pending<int64_t> AddressablesService::GetDownloadSizeAsync(std::string key) {
    return StartTask(*this, QueryDownloadSize(std::move(key)));
}

Task<int64_t> AddressablesService::QueryDownloadSize(std::string key) {
    if (!co_await CheckKeyValid(key)) co_return -1;
    const int64_t size = Bundles::Get().DownloadSize(key);
    if (size <= 0) {
        Log::Info("Local addressable with size {0}", size);
    } else {
        Log::Info("Need remote addressable with size {0}", size);
    }
    co_return size;
}

Pending<std::optional<std::vector<std::string>>> AddressablesService::DownloadItem(std::string key) {
    return StartTask(*this, DownloadBundles(std::move(key)));
}

Task<std::optional<std::vector<std::string>>> AddressablesService::DownloadBundles(std::string key) {
    if (!co_await CheckKeyValid(key)) co_return std::nullopt;
    // Comes before the size check, so a known key with nothing to fetch still drops the last
    // pack's progress.
    _padDownloadInfo.reset();
    if (Bundles::Get().DownloadSize(key) <= 0) co_return std::nullopt;

    Log::Info("beginning to download asset {}", key);
    const Pending<BundleDownload> handle = Bundles::Get().Download(key);
    // This shared copy lets `Progress` follow the transfer while the coroutine is suspended. The
    // local one is what is awaited, so `ResetProgress` can clear the field midway without
    // disturbing the wait.
    CurrentDownloadHandle = handle;
    const BundleDownload download = co_await handle;
    if (!download.Error.empty()) {
        Log::Warning("Error downloading asset {}", download.Error);
        co_return std::nullopt;
    }
    Log::Info("Downloaded asset successfully!");
    co_return download.Names;
}

float AddressablesService::Progress() const {
    if (CurrentDownloadHandle) return CurrentDownloadHandle->Progress();
    return _padDownloadInfo ? _padDownloadInfo->TransferProgress : 0;
}

void AddressablesService::ResetProgress() {
    CurrentDownloadHandle.reset();
    _padDownloadInfo.reset();
}

Pending<bool> AddressablesService::DownloadPlayAssetBundle(std::string assetPackName, bool cancellable) {
    return StartTask(*this, DownloadAssetPack(std::move(assetPackName), cancellable));
}

Task<bool> AddressablesService::DownloadAssetPack(std::string assetPackName, bool cancellable) {
    // `Progress` prefers a bundle handle, so an old one would hide the pack's own figure.
    CurrentDownloadHandle.reset();
    // Both flags are set before `Download`: if the store reported a final status during that call,
    // setting them afterwards would wipe out the result and leave the wait below without an end.
    _padAssetDownloading = true;
    _padAssetDownloadedSuccessfully = false;
    AssetPacks& store = AssetPacks::Get();
    // `cancellable` takes effect here, before the download: the pack of that name is cancelled and
    // removed, then requested.
    if (cancellable) {
        store.Cancel(assetPackName);
        store.Remove(assetPackName);
    }
    store.Download(assetPackName, {this, &AddressablesService::HandlePADDownloadComplete});
    co_await Until([this] { return !_padAssetDownloading; });
    co_return _padAssetDownloadedSuccessfully;
}

void AddressablesService::HandlePADDownloadComplete(const AssetPackInfo& info) {
    // Stored for every status, since the unfinished ones are what move `Progress`.
    _padDownloadInfo = info;
    switch (info.Status) {
        case AssetPackStatus::Pending:
        case AssetPackStatus::Downloading:
        case AssetPackStatus::Transferring: return;
        case AssetPackStatus::WaitingForWifi:
            // The flag stays set while the player decides. A refusal clears it; after consent, a
            // later status has to.
            return AssetPacks::Get().RequestToUseMobileData({this, &AddressablesService::OnRequestToUseMobileDataComplete});
        // A completed transfer is not enough: if the pack has no path on the device, the result is
        // false.
        case AssetPackStatus::Completed: _padAssetDownloadedSuccessfully = RegisterAssetPack(info.Name); break;
        default:
            Log::Warning("HandlePADDownloadComplete:: status::{} {} {}", EnumName(info.Status), info.Name, info.Error);
            _padAssetDownloadedSuccessfully = false;
    }
    // Cleared after the result is written, because the waiting coroutine returns that result once
    // it sees the flag fall.
    _padAssetDownloading = false;
}

bool AddressablesService::RegisterAssetPack(const std::string& name) {
    AssetPacks& packs = AssetPacks::Get();
    const Path path = packs.PathOf(name);
    if (path.empty()) {
        Log::Warning("Downloaded asset pack '{}' but cannot locate it on device.", name);
        return false;
    }
    // A pack that is already registered counts as a success, but is not registered twice.
    if (packs.IsRegistered(name)) {
        Log::Error("Duplicate pack assets already added! {}", path.string());
        return true;
    }
    packs.Register(name, path);
    std::erase(packs.Missing, name);
    return true;
}

void AddressablesService::OnRequestToUseMobileDataComplete(bool allowed) {
    // A refusal ends the wait with the success flag still false from the start of the download, so
    // the caller gets false.
    if (!allowed) _padAssetDownloading = false;
}

void AddressablesService::ClearDownloadedItemFromCache(const std::string& key) {
    Bundles::Get().ClearDownloads(key);
}

Routine AddressablesService::CheckForCatalogUpdates() {
    Log::Info("Addressables Service: CheckForCatalogUpdates");
    const std::vector<std::string> catalogues = co_await Bundles::Get().CheckForUpdates();
    Log::Info("Addressables Service: CheckForCatalogUpdates Complete {}", catalogues.size());
    for (const std::string& catalogue : catalogues) {
        const std::string error = co_await Bundles::Get().Update(catalogue);
        // A failed catalogue is logged and the loop goes on to the next.
        if (!error.empty()) Log::Error("Check for updates:: {}", error);
    }
    Log::Info("Addressables Service: CheckForCatalogUpdates Complete 2 ");
    Log::Info("Addressables Service: CheckForCatalogUpdates Complete 3 ");
}
