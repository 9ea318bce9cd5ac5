#pragma once

#include "app/startup/AbstractService.h"
#include "app/util/BK_Globals.h"
#include "shop/BrackenAvailableIAPs.h"
#include "shop/BrackenIAPCopyList.h"
#include "shop/BrackenIAPData.h"

namespace Brackenloft::IAPs {

class BrackenIAPDataLoader;

/// Loads the shop's catalogue, answers questions about it, and decides when a pack is promoted.
class BrackenIAPManager : public AbstractService {
public:
    static constexpr int STORE_DATA_STATE_NOT_LOADING = 0;
    static constexpr int STORE_DATA_STATE_LOADING_JSON = 3;
    static constexpr int STORE_DATA_STATE_COMPLETE = 5;

    Event<> JsonDataLoadStart, JsonDataLoaded, StoreDataLoadStart, StoreDataLoaded;
    /// Raised each time the catalogue becomes ready.
    Event<> StoreSetupComplete;
    /// Raised once, when the catalogue is first ready and its language known.
    Event<> StoreInitComplete;
    /// Given the data state at the failure.
    Event<int> StoreSetupFailed;

    AssetPtr<BrackenAvailableIAPs> AvailableIAPs;
    AssetPtr<IAPNotificationSettings> NotificationSettings;

    void Setup() override;
    void SetupStore(const std::string& fallbackstoreLocale, const std::string& fallbackcopyLocale,
                    BK_BuildPlatforms platform);
    /// False if a recent catalogue was announced again instead of being read anew.
    bool LoadStoreData();
    void LoadStoreDataCached();
    void CompleteStoreInitCustomLanguage(const std::string& languageCode);

    bool storeLoaded() const { return _storeDataState == STORE_DATA_STATE_COMPLETE; }
    /// The language of the catalogue's texts, as "en_GB".
    const std::string& currentStoreLanguage() const { return _currentStoreLanguage; }
    /// Empty while a load runs.
    const std::shared_ptr<BrackenIAPData>& iapData() const { return _iapData; }
    std::shared_ptr<BrackenIAPCopyList> copy() const;
    Date lastDataLoad() const { return _lastDataLoad; }

    /// The packs on offer now, in catalogue order.
    std::vector<BrackenIAP> GetInStoreIAPs();
    /// For an unknown id, a record that has nothing but that id.
    BrackenIAP GetIAPData(std::string_view storeId) const;
    /// The packs of all records, in order and each once; empty until the catalogue has loaded.
    std::vector<BrackenPurchasePackData> ContentPacks() const;

    // Promotions.

    std::span<const BrackenIAPItem> GetAvailableIAPs() const;
    void IncrementNotificationPopupVisits() { ++_notificationVisits; }
    bool IsAbleToShowNotificationPopupFromView() const;
    /// A yes counts as a promotion shown.
    bool IsAbleToShowNotificationPopupInRun();
    /// Walks through the packs in turn; null if there are none.
    const BrackenIAPItem* GetNextAvailableIAPToPromote();

private:
    /// The pack that a beaten boss calls for, if any.
    const BrackenIAPItem* BossPromotion() const;
    bool IsEndRunPromotionDue() const;
    void CompleteDataLoad();
    void FailedDataSection() { StoreSetupFailed.Raise(_storeDataState); }
    void AnnounceCatalogue();
    void RefreshOffers();

    Path _IAPDataUrl;
    std::string _fallbackShopContentFolder = "en_GB";
    std::string _currentStoreLanguage;
    bool _storeInitAnnounced = false;
    int _storeDataState = STORE_DATA_STATE_NOT_LOADING;
    Date _lastDataLoad;
    std::chrono::minutes _dataCacheMinutes{2};
    Ref<BrackenIAPDataLoader> _iapDataLoader;
    std::shared_ptr<BrackenIAPData> _iapData;
    Path _IAPDataPath;
    Path _IAPContentPath;
    BK_BuildPlatforms _platform = BK_BuildPlatforms::iOS;

    int _notificationVisits = 0;
    std::optional<Date> _timeStampOfLastNotification;
    std::string _lastPromotedStoreID;

    PLATFORM_COMPONENT(BrackenIAPManager, AbstractService, (AvailableIAPs, NotificationSettings))
};

}  // namespace Brackenloft::IAPs
