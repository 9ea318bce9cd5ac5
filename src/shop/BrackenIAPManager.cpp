/*
 * Keeps the shop's catalogue for the whole game, reloads it when it grows old, and tells listeners
 * when it is ready. `Setup` creates the loader and must come before `SetupStore`, which connects
 * to the loader's events and starts the first load. A load passes through
 * `CompleteStoreInitCustomLanguage` to the loader and comes back in `CompleteDataLoad`. Whether a
 * pack is on sale depends on the clock, so `RefreshOffers` works it out again at each announcement
 * and each listing.
 */
#include "shop/BrackenIAPManager.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "shop/BrackenIAPDataLoader.h"

void BrackenIAPManager::Setup() {
    using namespace std::chrono;
    if (GetNode().GetScene() != Scenes::Kept()) Scenes::KeepAcrossScenes(this);
    // Long past, so that the cache counts as expired until a first load has finished.
    _lastDataLoad = sys_days(2000y / January / 1);
    _iapDataLoader = GetNode().Add<BrackenIAPDataLoader>();
}

void BrackenIAPManager::SetupStore(const std::string&, const std::string&, BK_BuildPlatforms platform) {
    Log::Info("Setting up store");
    _platform = platform;
    _IAPDataUrl = Files::StreamingFolder() / "Store";
    _IAPDataPath = _IAPDataUrl / "storedata" / EnumName(_platform);
    _IAPContentPath = _IAPDataUrl / "storecontent" / _fallbackShopContentFolder;
    // The handlers must be connected before `LoadStoreData`, which relies on them to learn the
    // result.
    _iapDataLoader->DataLoaded.Add(this, &BrackenIAPManager::CompleteDataLoad);
    _iapDataLoader->DataFailedToLoad.Add(this, &BrackenIAPManager::FailedDataSection);
    _iapDataLoader->SetupFallbacks(_IAPDataPath, _IAPContentPath);
    LoadStoreData();
}

bool BrackenIAPManager::LoadStoreData() {
    // A fresh catalogue is announced again without being read; the result says whether a load was
    // started.
    if (storeLoaded() && Calendar::Now() - _lastDataLoad < _dataCacheMinutes) {
        AnnounceCatalogue();
        return false;
    }
    // Until the new load completes, listings come back empty.
    _iapData = nullptr;
    CompleteStoreInitCustomLanguage(Services::CMS()->GetCurrentLanguage());
    return true;
}

void BrackenIAPManager::LoadStoreDataCached() {
    // Unlike `LoadStoreData`, this raises no event while the cache is fresh.
    if (!storeLoaded() || Calendar::Now() - _lastDataLoad > _dataCacheMinutes) LoadStoreData();
}

void BrackenIAPManager::CompleteStoreInitCustomLanguage(const std::string& languageCode) {
    // Set before the loader starts, because `CompleteDataLoad` ignores a result that arrives in
    // any other state.
    _storeDataState = STORE_DATA_STATE_LOADING_JSON;
    _currentStoreLanguage = languageCode.empty() ? _fallbackShopContentFolder : languageCode;
    if (!languageCode.empty()) _IAPContentPath = _IAPDataUrl / "storecontent" / languageCode;
    JsonDataLoadStart.Raise();
    _iapDataLoader->GetIAPData(_IAPDataPath, _IAPDataUrl / "storecontent", languageCode);
}

void BrackenIAPManager::CompleteDataLoad() {
    if (_storeDataState != STORE_DATA_STATE_LOADING_JSON) return;
    // The loader may have fallen back, so the paths now name the folders that were really used.
    _IAPDataPath = _iapDataLoader->IAPDataPath;
    _IAPContentPath = _iapDataLoader->IAPContentPath;
    _iapData = _iapDataLoader->iapData;
    Log::Info("Store data loaded");
    JsonDataLoaded.Raise();
    StoreDataLoadStart.Raise();

    _lastDataLoad = Calendar::Now();
    _storeDataState = STORE_DATA_STATE_COMPLETE;
    StoreDataLoaded.Raise();
    AnnounceCatalogue();
}

void BrackenIAPManager::AnnounceCatalogue() {
    RefreshOffers();
    // The exchange sets the flag as it tests it, so later announcements raise only
    // `StoreSetupComplete`.
    if (!std::exchange(_storeInitAnnounced, true)) StoreInitComplete.Raise();
    StoreSetupComplete.Raise();
}

void BrackenIAPManager::RefreshOffers() {
    if (!_iapData) return;
    for (BrackenIAP& iap : _iapData->iapList) {
        // Availability can only go from true to false here: a pack that `Prepare` turned off for
        // its version stays off, whatever its dates say.
        iap.isInStore = iap.isAvailable = iap.isAvailable && iap.IsOfferOpen(Calendar::Now());
    }
}

std::shared_ptr<BrackenIAPCopyList> BrackenIAPManager::copy() const {
    return _iapDataLoader->copyData;
}

std::vector<BrackenIAP> BrackenIAPManager::GetInStoreIAPs() {
    std::vector<BrackenIAP> inStore;
    if (!_iapData) return inStore;
    // Drops offers that have closed since the catalogue was loaded.
    RefreshOffers();
    for (const BrackenIAP& iap : _iapData->iapList) {
        Log::Info("Getting in store IAPs {} {}", iap.isInStore ? "True" : "False", iap.storeId);
        if (iap.isInStore) inStore.push_back(iap);
    }
    return inStore;
}

BrackenIAP BrackenIAPManager::GetIAPData(std::string_view storeId) const {
    // With no catalogue, an empty one answers, so callers get the same bare record as for an
    // unknown id.
    return _iapData ? _iapData->GetIAP(storeId) : BrackenIAPData().GetIAP(storeId);
}

std::vector<BrackenPurchasePackData> BrackenIAPManager::ContentPacks() const {
    std::vector<BrackenPurchasePackData> packs;
    if (!_iapData) return packs;
    for (const BrackenIAP& iap : _iapData->iapList) {
        for (const BrackenPurchasePackData& pack : iap.packIdList) {
            // A content pack sold in several store packs is listed once, where it first appears:
            // packs a, b and then b, c give a, b, c.
            if (std::ranges::count(packs, pack.packID, &BrackenPurchasePackData::packID) == 0) packs.push_back(pack);
        }
    }
    return packs;
}
