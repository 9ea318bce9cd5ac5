/*
 * Brings content packs that are already on the device into the inventory, and fetches shop
 * pictures through a file cache. Each time the catalogue is ready, HandleStoreLoaded waits a
 * little, then every pack is either loaded or put on _undownloadedPurchaes. That list is what
 * AreItemsAvailableToDownload reports and what a later download works through.
 */
#include "shop/DownloadService.h"

#include "app/startup/Services.h"
#include "platform/net/Http.h"
#include "platform/render/Texture.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "services/content/AddressablesService.h"
#include "services/content/AssetData.h"
#include "shop/BrackenIAPManager.h"

namespace {

constexpr float kIntakeDelay = 2;
constexpr auto kImageLifetime = std::chrono::hours(24);

// The error_code overload reports a missing file without throwing, and such a file counts as not
// fresh. A file written 23 hours ago is fresh, one written 24 hours ago is not.
bool IsFresh(const Path& file) {
    std::error_code absent;
    const auto written = std::filesystem::last_write_time(file, absent);
    return !absent && std::filesystem::file_time_type::clock::now() - written < kImageLifetime;
}

}  // namespace

void DownloadService::Setup() {
    Services::IAPManager()->StoreSetupComplete.Add(this, &DownloadService::HandleStoreLoaded);
}

void DownloadService::HandleStoreLoaded() {
    CallAfter(kIntakeDelay, [this] { RunTask(LoadAllCachedItems()); });
}

Routine DownloadService::LoadAllCachedItems() {
    Records records;
    for (const Pack& pack : Services::IAPManager()->ContentPacks()) {
        // The try sits inside the loop so that one broken pack costs only its own records.
        try {
            std::ranges::move(co_await LoadCachedItems(pack), std::back_inserter(records));
        } catch (const std::exception& failure) {
            Log::Error("Couldn't load pack: {}", failure.what());
        }
    }
    // The records go in first, because the reload of the active missions comes after loaded
    // content.
    Services::InventoryService()->AddAssetsToInvetory(records);
    Services::MissionService()->ReloadActiveMissionDataAfterContentLoaded();
}

Task<DownloadService::Records> DownloadService::LoadCachedItems(Pack pack) {
    if (AssetPacks::Get().IsRegistered(pack.androidAssetPack)) {
        co_await AddToInventoryQuietly(pack);
        // Empty, because these records are in the inventory already and the caller would add them
        // a second time.
        co_return Records();
    }
    if (co_await Services::Addressables()->GetDownloadSizeAsync(pack.packID) == 0) co_return co_await LoadRecords(pack);
    List(pack);
    co_return Records();
}

Task<DownloadService::Records> DownloadService::LoadRecords(Pack pack) {
    const Records records = co_await Services::Addressables()->LoadAssetsAsync<AssetData>(pack.packID);
    if (!records.empty()) co_return records;
    // A damaged download would otherwise never be fetched again.
    Services::Addressables()->ClearDownloadedItemFromCache(pack.packID);
    AssetPacks::Get().Remove(pack.androidAssetPack);
    // LoadAllCachedItems logs this and goes on with the next pack. During a download it also keeps
    // the pack listed, since Unlist comes after the load.
    throw std::runtime_error(pack.packID + " gave no records");
}

Routine DownloadService::AddToInventoryQuietly(Pack pack) {
    const Records records = co_await LoadRecords(pack);
    for (const AssetPtr<AssetData>& record : records) Services::InventoryService()->AddAssetToInventory(record, false);
}

void DownloadService::List(const Pack& pack) {
    // Compared by packID, as the catalogue can become ready again and bring the same pack twice.
    if (std::ranges::count(_undownloadedPurchaes, pack.packID, &Pack::packID) == 0)
        _undownloadedPurchaes.push_back(pack);
}

void DownloadService::Unlist(const Pack& pack) {
    std::erase_if(_undownloadedPurchaes, [&](const Pack& listed) { return listed.packID == pack.packID; });
}

bool DownloadService::AreItemsAvailableToDownload() const {
    const std::vector<std::string>& missing = AssetPacks::Get().Missing;
    Log::Info("Packs to download: {}, missing asset packs: {}", _undownloadedPurchaes.size(), missing.size());
    for (const Pack& pack : _undownloadedPurchaes) Log::Info("Pack to download: {}", pack.packID);
    for (const std::string& name : missing) Log::Info("Missing asset pack: {}", name);
    return !_undownloadedPurchaes.empty() || !missing.empty();
}

void DownloadService::ClearItemFromCache(const std::string& key) {
    Services::Addressables()->ClearDownloadedItemFromCache(key);
}

void DownloadService::DownloadShopImage(std::string storeID, std::string URL,
                                        Callback<AssetPtr<Texture>> loadedImageCallback) {
    Run(DownloadIcon(std::move(storeID), std::move(URL), std::move(loadedImageCallback)));
}

Routine DownloadService::DownloadIcon(std::string storeID, std::string URL,
                                      Callback<AssetPtr<Texture>> loadedImageCallback) {
    // With the id `p1` and a URL ending in `/art/pack.png` this is Shop/p1/pack.png, so different
    // packs may use the same picture name.
    const Path cached = Files::DataFolder() / "Shop" / storeID / Path(URL).filename();
    if (IsFresh(cached)) {
        // A cached file that does not decode falls through to a new fetch, and a good picture then
        // overwrites it.
        if (const AssetPtr<Texture> texture = Texture::Decode(Files::Read(cached).value_or("")))
            co_return loadedImageCallback(texture);
    }

    Log::Info("Loading icon from :{}", URL);
    const HttpResponse response = co_await Http::Get(URL);
    const AssetPtr<Texture> texture = response.Ok() ? Texture::Decode(response.Body) : nullptr;
    if (!texture) co_return Log::Warning("{} {}", response.Ok() ? "Not a picture" : response.Error, URL);

    // Pictures from the streaming folder are on the device already, so they get no second copy in
    // the cache.
    const bool shipped = URL.find(Files::StreamingFolder().string()) != std::string::npos;
    if (!shipped) Files::Write(cached, response.Body);
    loadedImageCallback(texture);
}
