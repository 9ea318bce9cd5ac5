/*
 * Downloads the content packs the device lacks and tells how far it has come.
 * DownloadMissingItemsAsync first brings the list of missing packs up to date, then sorts them
 * into a DownloadPlan, and only then downloads: store packs, fast-follow packs and catalogue
 * packs, one after another. A content pack that fails clears the plan's success flag while the
 * others carry on. It stays on _undownloadedPurchaes until its records have loaded, so the next
 * run tries it again.
 */
#include "app/startup/Services.h"
#include "progression/inventory/InventoryService.h"
#include "services/content/AddressablesService.h"
#include "services/content/AssetData.h"
#include "shop/BrackenIAPManager.h"
#include "shop/DownloadService.h"

namespace {

/// The store does not tell a pack's size beforehand.
constexpr float kAssetPackSize = 100;

bool IsStoreDelivered(const BrackenPurchasePackData& pack) {
    return !pack.androidAssetPack.empty();
}

/// A pack that fails must not keep the others from arriving.
Routine Attempt(Routine step, bool& succeeded) {
    try {
        co_await step;
    } catch (const std::exception& failure) {
        Log::Error("Couldn't load pack: {}", failure.what());
        // Only ever set to false here, so a later success cannot hide an earlier failure.
        succeeded = false;
    }
}

}  // namespace

/// What one download of the missing content has to fetch, and how it has gone.
struct DownloadService::DownloadPlan {
    // The size is kept with the pack so that the amount counted as finished equals the amount that
    // was planned.
    std::vector<std::pair<Pack, float>> assetsToDownload;
    std::vector<Pack> PADassetsToDownload;
    std::vector<std::string> PADFastFollowAssetsToDownload;
    Records assetsToUnlock;
    bool downloadedAllSuccessfully = true;
};

void DownloadService::DownloadMissingItems(Callback<bool> downloadComplete) {
    StartTask(*this, DownloadMissingItemsAsync()).Then([downloadComplete](bool success) { downloadComplete(success); });
}

Task<bool> DownloadService::DownloadMissingItemsAsync() {
    _totalDownloadAmount = 0;
    _totalAssetsDownloaded = 0;
    Services::Addressables()->ResetProgress();
    co_await CheckCatalogForUpdates();
    co_await CheckIfAllPurchasesOnDisk();

    DownloadPlan plan;
    bool& succeeded = plan.downloadedAllSuccessfully;
    for (const std::string& name : AssetPacks::Get().Missing) {
        if (std::ranges::count(plan.PADFastFollowAssetsToDownload, name) > 0) continue;
        plan.PADFastFollowAssetsToDownload.push_back(name);
        CountToDownload(kAssetPackSize);
    }
    // Loops over a copy because SortOut can call Unlist, which erases from the original. After
    // this loop the number of items is final, so the bar does not drop back once downloads begin.
    for (const Pack& pack : std::vector(_undownloadedPurchaes)) co_await Attempt(SortOut(pack, plan), succeeded);
    // The exchange leaves the list empty, so the second hand-over below adds only records from new
    // downloads.
    Services::InventoryService()->AddAssetsToInvetory(std::exchange(plan.assetsToUnlock, {}));

    for (const Pack& pack : plan.PADassetsToDownload) co_await Attempt(DownloadStorePack(pack, plan), succeeded);
    for (const std::string& name : plan.PADFastFollowAssetsToDownload) co_await DownloadFastFollowPack(name, plan);
    for (const auto& [pack, size] : plan.assetsToDownload)
        co_await Attempt(DownloadCataloguePack(pack, size, plan), succeeded);
    Services::InventoryService()->AddAssetsToInvetory(plan.assetsToUnlock);
    co_return succeeded;
}

Routine DownloadService::CheckCatalogForUpdates() {
    for (const Pack& pack : Services::IAPManager()->ContentPacks()) {
        // One unknown catalogue key is enough: the update is requested once and the loop ends. If
        // every key is valid, no update is requested.
        if (IsStoreDelivered(pack) || co_await Services::Addressables()->CheckKeyValid(pack.packID)) continue;
        co_await Services::Addressables()->CheckForCatalogUpdates();
        break;
    }
    Log::Info("CheckCatalogForUpdates Complete!");
}

Routine DownloadService::CheckIfAllPurchasesOnDisk() {
    co_await CheckCatalogForUpdates();
    for (const Pack& pack : Services::IAPManager()->ContentPacks()) {
        if (IsStoreDelivered(pack)) {
            if (!AssetPacks::Get().IsRegistered(pack.androidAssetPack)) List(pack);
        } else if (co_await Services::Addressables()->GetDownloadSizeAsync(pack.packID) > 0) {
            List(pack);
        }
    }
}

Routine DownloadService::SortOut(Pack pack, DownloadPlan& plan) {
    if (AssetPacks::Get().IsRegistered(pack.androidAssetPack)) {
        co_await AddToInventoryQuietly(pack);
        co_return Unlist(pack);
    }
    if (IsStoreDelivered(pack)) {
        plan.PADassetsToDownload.push_back(pack);
        co_return CountToDownload(kAssetPackSize);
    }
    const auto size = static_cast<float>(co_await Services::Addressables()->GetDownloadSizeAsync(pack.packID));
    if (size != 0) {
        plan.assetsToDownload.emplace_back(pack, size);
        co_return CountToDownload(size);
    }
    // With a size of 0 nothing is left to fetch, so the records load now and reach the inventory
    // before the first download starts.
    std::ranges::move(co_await LoadRecords(pack), std::back_inserter(plan.assetsToUnlock));
    Unlist(pack);
}

Routine DownloadService::DownloadStorePack(Pack pack, DownloadPlan& plan) {
    const bool downloaded = co_await Services::Addressables()->DownloadPlayAssetBundle(pack.androidAssetPack, true);
    // Counted before the result is checked, so a failed store pack still moves the bar on by one
    // item.
    CountDownloaded(kAssetPackSize);
    if (!downloaded) {
        Log::Warning("Failed to download PAD item: {}", pack.packID);
        plan.downloadedAllSuccessfully = false;
        co_return;
    }
    co_await AddToInventoryQuietly(pack);
    Unlist(pack);
}

Routine DownloadService::DownloadFastFollowPack(std::string name, DownloadPlan& plan) {
    // It may have come meanwhile, as a content pack's.
    if (!AssetPacks::Get().IsRegistered(name)) {
        if (!co_await Services::Addressables()->DownloadPlayAssetBundle(name, false))
            plan.downloadedAllSuccessfully = false;
    }
    CountDownloaded(kAssetPackSize);
}

Routine DownloadService::DownloadCataloguePack(Pack pack, float size, DownloadPlan& plan) {
    _currentDownloadingAssetSize = size;
    const auto bundles = co_await Services::Addressables()->DownloadItem(pack.packID);
    if (!bundles) {
        // Drops the failed item's partial progress, which would otherwise still be added to the
        // finished count.
        Services::Addressables()->ResetProgress();
        plan.downloadedAllSuccessfully = false;
        co_return;
    }
    CountDownloaded(size);
    // Unlike a store pack's records, these wait in the plan and enter the inventory together after
    // the last download.
    std::ranges::move(co_await LoadRecords(pack), std::back_inserter(plan.assetsToUnlock));
    Unlist(pack);
}

void DownloadService::CountToDownload(float size) {
    ++_totalDownloadAmount;
    _totalDownloadSize += size;
}

void DownloadService::CountDownloaded(float size) {
    ++_totalAssetsDownloaded;
    _downloadedAssetsSize += size;
    // Or the finished item would count twice until the next one begins.
    Services::Addressables()->ResetProgress();
}

float DownloadService::DownloadProgress() const {
    if (_totalDownloadAmount == 0) return 0;
    // Each item weighs the same, whatever its size. With 1 of 4 finished and the current one half
    // done this is (0.5 + 1) / 4 = 0.375.
    return std::clamp((Services::Addressables()->Progress() + _totalAssetsDownloaded) / _totalDownloadAmount, 0.0f,
                      1.0f);
}

float DownloadService::DownloadSize() const {
    // With 200 finished and a current pack of 80 half done this is 200 + 80 * 0.5 = 240.
    return _downloadedAssetsSize + _currentDownloadingAssetSize * Services::Addressables()->Progress();
}
