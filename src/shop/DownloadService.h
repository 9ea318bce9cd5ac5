#pragma once

#include "app/startup/AbstractService.h"
#include "shop/BrackenPurchasePackData.h"

class AssetData;
namespace platform {
class Texture;
}

/// Hands the records of the content packs to the inventory, downloads the packs that are missing, and fetches the
/// shop's pictures.
class DownloadService : public AbstractService {
public:
    void Setup() override;

    bool AreItemsAvailableToDownload() const;
    /// Calls back exactly once: true if everything arrived.
    void DownloadMissingItems(Callback<bool> downloadComplete);
    /// From 0 to 1.
    float DownloadProgress() const;
    float DownloadSize() const;
    float TotalDownloadSize() const { return _totalDownloadSize; }

    /// Calls back only with a picture: at once, if it is in the cache.
    void DownloadShopImage(std::string storeID, std::string URL, Callback<AssetPtr<Texture>> loadedImageCallback);
    void ClearItemFromCache(const std::string& key);

private:
    using Pack = BrackenPurchasePackData;
    using Records = std::vector<AssetPtr<AssetData>>;
    struct DownloadPlan;

    void HandleStoreLoaded();
    Routine LoadAllCachedItems();
    Task<Records> LoadCachedItems(Pack pack);
    /// Throws if the pack gives none.
    static Task<Records> LoadRecords(Pack pack);
    static Routine AddToInventoryQuietly(Pack pack);
    Routine CheckCatalogForUpdates();
    Routine CheckIfAllPurchasesOnDisk();
    void List(const Pack& pack);
    void Unlist(const Pack& pack);

    Task<bool> DownloadMissingItemsAsync();
    Routine SortOut(Pack pack, DownloadPlan& plan);
    Routine DownloadStorePack(Pack pack, DownloadPlan& plan);
    Routine DownloadFastFollowPack(std::string name, DownloadPlan& plan);
    Routine DownloadCataloguePack(Pack pack, float size, DownloadPlan& plan);
    void CountToDownload(float size);
    void CountDownloaded(float size);

    Routine DownloadIcon(std::string storeID, std::string URL, Callback<AssetPtr<Texture>> loadedImageCallback);

    std::vector<Pack> _undownloadedPurchaes;
    int _totalDownloadAmount = 0;
    int _totalAssetsDownloaded = 0;
    float _totalDownloadSize = 0;
    float _downloadedAssetsSize = 0;
    float _currentDownloadingAssetSize = 0;

    PLATFORM_COMPONENT(DownloadService, AbstractService, ())
};
