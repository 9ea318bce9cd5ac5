/*
 * Puts one rule of a run on screen, as an advert or an offer, and reports the result to
 * `TriggerCompleted`, which starts the next rule or ends the run. `DisplayAd` and
 * `DisplayIAPPopup` mark the state as `DisplayingItem` before they show anything, and the ad
 * controller or the popup later calls back into a handler. A rule that cannot be shown has to
 * report as well, or the queue would never move on. The language of the config's texts is settled
 * here too, from the store or from one set earlier.
 */
#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "localisation/Strings.h"
#include "monetisation/MonetisationAdController.h"
#include "monetisation/MonetisationLocalisation.h"
#include "monetisation/MonetisationManager.h"
#include "monetisation/MonetisationPopup.h"
#include "monetisation/MonetisationTrackingEvents.h"
#include "shop/BrackenIAPManager.h"

namespace Avenor::MonetisationManager {

namespace {

using Events = MonetisationTrackingEvents;

constexpr const char* kFallbackLanguage = "en_GB";
constexpr float kTabletAspect = 1.3333334f;

}  // namespace

// Reads `_config` without a check, so it may run only once a config is loaded; `EventTrigger` sees
// to that.
void MonetisationManager::DisplayAd(const MonetisationTrigger& trigger, bool lastTriggerSuccessValue) {
    DebugLog("[MM] Start displaying advert");
    const std::optional<AdvertType> type = StringExtension::TryToEnum<AdvertType>(trigger.SubEventID);
    if (!type) {
        // A kind of advert that does not exist shows nothing and passes on what it was given, so that the run goes on.
        Log::Info("[MM] Unknown advert type {}", trigger.SubEventID);
        return TriggerCompleted(lastTriggerSuccessValue);
    }
    _currentState = State::DisplayingItem;
    const bool online = IsOnline();
    if (type == AdvertType::Reward) {
        DebugLog("[MM] Is BlockRewardsIfOffline {}", _config->BlockRewardsIfOffline ? "True" : "False");
        DebugLog("[MM] Is BlockInterstitialIfOffline {}", _config->BlockInterstitialIfOffline ? "True" : "False");
        DebugLog("[MM] Is Rewarded Ad Skippable {}", trigger.IsRewardedAdSkippable ? "True" : "False");
        DebugLog("[MM] Is Online {}", online ? "True" : "False");
        // `BlockRewardsIfOffline` stops only rewarded adverts that cannot be skipped, while
        // `BlockInterstitialIfOffline` stops rewarded ones of both sorts.
        if (!online &&
            ((_config->BlockRewardsIfOffline && !trigger.IsRewardedAdSkippable) || _config->BlockInterstitialIfOffline))
            return ShowOfflineError();
        int placement = 0;
        if (AdController &&
            AdController->CanPlayRewardedAd(trigger.AdPlacementID, trigger.FallbackAdPlacementID, placement)) {
            // A placement still at 0 means there is nothing to play, and the rule counts as a
            // success.
            if (placement == 0) return HandleRewardedAdComplete(true);
            DebugLog("[MM] try play rewarded ad");
            // The parents' gate belongs to the placement that was picked: the rule has one setting
            // for its main placement and another for the fallback.
            const bool gate =
                placement == trigger.AdPlacementID ? trigger.RequireParentsGate : trigger.FallbackIDRequiresParentsGate;
            return AdController->PlayRewardedAd(placement, trigger.ShowAdCloseButton, trigger.ShowWarningOnClose,
                                                trigger.IsRewardedAdSkippable, gate,
                                                {this, &MonetisationManager::HandleRewardedAdComplete});
        }
        DebugLog("[MM] Cannot play rewarded ad");
        // Having no advert to play reports true, unlike the offline error, which reports false.
        return HandleRewardedAdComplete(true);
    }
    DebugLog("[MM] Is BlockInterstitialIfOffline {}", _config->BlockInterstitialIfOffline ? "True" : "False");
    DebugLog("[MM] Is Online {}", online ? "True" : "False");
    if (_config->BlockInterstitialIfOffline && !online) return ShowOfflineError();
    // The value is below 1 on screens wider than 4:3. At 1920x1080 it is 1.333 / 1.778 = 0.75, so
    // the mobile placement is tried first; at 1024x768 it is 1, so the tablet placement is.
    const float shape = kTabletAspect / (static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
    const bool wide = shape < 1;
    // The placement for the other shape serves as the fallback when the first cannot play.
    for (const int placement : {wide ? trigger.AdPlacementMobileID : trigger.AdPlacementTabletID,
                                wide ? trigger.AdPlacementTabletID : trigger.AdPlacementMobileID}) {
        if (!AdController || !AdController->CanPlayInterstitialAd(placement)) continue;
        DebugLog("[MM] try play interstitial ad");
        return AdController->PlayInterstitialAd(placement, trigger.RequireParentsGate,
                                                {this, &MonetisationManager::HandleInterstitialAdCompleted});
    }
    DebugLog("[MM] Cannot play interstitial ad");
    HandleInterstitialAdCompleted(true);
}

// Serves both kinds of advert. Without a popup the close handler is called directly, so the rule
// still completes.
void MonetisationManager::ShowOfflineError() {
    if (!MonetisationPopup) return HandleOfflinePopupClosed();
    MonetisationPopup->ShowErrorPopup(Strings::offline_error_heading, Strings::offline_error,
                                      {this, &MonetisationManager::HandleOfflinePopupClosed});
}

// The rule is completed first, so the next rule or the host's callback may already have run when
// preloading starts.
void MonetisationManager::HandleRewardedAdComplete(bool completed) {
    DebugLog("[MM] rewardedAdComplete");
    TriggerCompleted(completed);
    PreloadAdIDs();
}

void MonetisationManager::HandleInterstitialAdCompleted(bool completed) {
    DebugLog("[MM] interstitialAdComplete");
    TriggerCompleted(completed);
    PreloadAdIDs();
}

void MonetisationManager::HandleOfflinePopupClosed() {
    HandleRewardedAdComplete(false);
}

void MonetisationManager::HandleOfflinePopupClosedForAdPopup() {
    TriggerCompleted(true);
}

// Gathers the placements of the whole config, not just of the rule that ended. Id 0 is left out
// for interstitials; rewarded ids are passed on as they stand.
void MonetisationManager::PreloadAdIDs() {
    if (!AdController || !_config) return;
    std::vector<int> rewarded, fallbacks, mobile, tablet;
    for (const MonetisationTrigger& trigger : _config->Triggers) {
        if (trigger.SubEventID == "Reward") {
            rewarded.push_back(trigger.AdPlacementID);
            fallbacks.push_back(trigger.FallbackAdPlacementID);
        } else if (trigger.SubEventID == "Interstitial") {
            if (trigger.AdPlacementMobileID != 0) mobile.push_back(trigger.AdPlacementMobileID);
            if (trigger.AdPlacementTabletID != 0) tablet.push_back(trigger.AdPlacementTabletID);
        }
    }
    // Main placements go before fallbacks: rules with 5 (fallback 9) and 6 (fallback 8) give 5, 6,
    // 9, 8.
    rewarded.insert(rewarded.end(), fallbacks.begin(), fallbacks.end());
    AdController->PreloadRewardedAds(rewarded);
    AdController->PreloadInterstitialAds(mobile);
    AdController->PreloadInterstitialAds(tablet);
}

void MonetisationManager::DisplayIAPPopup(const MonetisationTrigger& trigger, bool lastTriggerSuccessValue) {
    Log::Info("Display iap popup");
    // An offer that follows a displayed rule of the same run is passed over.
    if (_currentState == State::DisplayingItem) return TriggerCompleted(lastTriggerSuccessValue);
    // Set before the checks below, and kept until the run ends, so an offer that turns out not to
    // be showable still makes later offers of the run pass.
    _currentState = State::DisplayingItem;
    // This must give the same name as in `DownloadPopupImages`, which put the picture in that
    // folder earlier.
    const std::optional<std::string> name = ImageFileName(trigger.PopupImageUrl);
    const Path file = name ? LocalImagesPath() / *name : Path();
    const bool exists = name && Files::Exists(file);
    Log::Info("[MM] Popup image exists: {} bundle id is empty: {}", exists, trigger.IAPBundleID.empty());
    if (!exists || trigger.IAPBundleID.empty() || !MonetisationPopup) return TriggerCompleted(true);
    MonetisationPopup->Load(trigger.IAPBundleID, file, trigger.PopupDescriptionKey,
                            {this, [this] { TriggerCompleted(true); }});
    TrackMonetisationEvent(Events::IAP_POPUP_SHOWN_EVENT, {{Events::IAP_ID_PARAM, trigger.IAPBundleID}});
}

std::string MonetisationManager::StoreLanguage() const {
    const Ref<BrackenIAPManager> store = Services::IAPManager();
    return store && !store->currentStoreLanguage().empty() ? store->currentStoreLanguage() : kFallbackLanguage;
}

// Needs `_config` and `_localisation` in place. A language set earlier through
// `ChangeStoreLanguage` takes precedence and makes waiting for the store needless.
void MonetisationManager::SetupLocalisation() {
    const Ref<BrackenIAPManager> store = Services::IAPManager();
    if ((!store || !store->storeLoaded()) && _cachedLanguage.empty()) {
        DebugLog("[MM] Store not loaded yet, texts in {}", kFallbackLanguage);
        _localisation->Init(kFallbackLanguage, _config->Texts);
        if (store) store->StoreInitComplete.Add(this, &MonetisationManager::HandleStoreInitComplete);
        return;
    }
    _localisation->Init(_cachedLanguage.empty() ? StoreLanguage() : _cachedLanguage, _config->Texts);
}

// Unsubscribes before anything else, so that a later signal from the store does not set the
// language again.
void MonetisationManager::HandleStoreInitComplete() {
    if (const Ref<BrackenIAPManager> store = Services::IAPManager())
        store->StoreInitComplete.Remove({this, &MonetisationManager::HandleStoreInitComplete});
    _localisation->SetLanguage(_cachedLanguage.empty() ? StoreLanguage() : _cachedLanguage);
}

void MonetisationManager::ChangeStoreLanguage(const std::string& languageCode) {
    if (!_localisation) {
        // There are no texts to switch yet; `SetupLocalisation` picks this language up when it
        // runs.
        _cachedLanguage = languageCode;
        return;
    }
    _localisation->SetLanguage(languageCode);
}

}  // namespace Avenor::MonetisationManager
