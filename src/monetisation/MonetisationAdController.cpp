/*
 * Stands in for an ad network that has no adverts: preload and play requests do nothing, and both
 * availability checks answer no. The reporting half does work. Each report method picks one event
 * name and passes it to TrackOutcome, which packs the advert's type and skippable flag and sends
 * them through the manager kept by Setup.
 */
#include "monetisation/MonetisationAdController.h"

#include "monetisation/MonetisationManager.h"
#include "monetisation/MonetisationTrackingEvents.h"

namespace Avenor::MonetisationManager {

using Events = MonetisationTrackingEvents;

// An override must still store the manager, because TrackOutcome drops each report while
// `_manager` is null.
void MonetisationAdController::Setup(Ref<MonetisationManager> monetisationManager, Callback<> /*setupComplete*/) {
    _manager = monetisationManager;
}

void MonetisationAdController::PreloadRewardedAds(const std::vector<int>& /*videoIDs*/) {}

void MonetisationAdController::PreloadInterstitialAds(const std::vector<int>& /*videoIDs*/) {}

// `actualId` is written even when the answer is no, so the caller's variable holds a defined value
// either way.
bool MonetisationAdController::CanPlayRewardedAd(int /*videoId*/, int /*fallbackVideoID*/, int& actualId) {
    actualId = 0;
    return false;
}

// `adCompleted` is not called here, so a caller that waits for it has to ask CanPlayRewardedAd
// first.
void MonetisationAdController::PlayRewardedAd(int /*videoId*/, bool /*showCloseButton*/,
                                              bool /*showWarningWhenClosing*/, bool /*allowSkip*/,
                                              bool /*requireParentsGate*/, Callback<bool> /*adCompleted*/) {}

bool MonetisationAdController::CanPlayInterstitialAd(int /*videoId*/) {
    return false;
}

void MonetisationAdController::PlayInterstitialAd(int /*videoId*/, bool /*requireParentsGate*/,
                                                  Callback<bool> /*adCompleted*/) {}

void MonetisationAdController::AdStarted(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_STARTED_EVENT, adTypeID, skippable);
}

void MonetisationAdController::AdFullfilledAndStarted(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_FULLFILLED_AND_STARTED_EVENT, adTypeID, skippable);
}

void MonetisationAdController::AdEmpty(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_EMPTY, adTypeID, skippable);
}

void MonetisationAdController::AdFailedToLoad(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_FAILED_TO_LOAD, adTypeID, skippable);
}

void MonetisationAdController::AdFailedToShow(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_FAILED_TO_SHOW, adTypeID, skippable);
}

void MonetisationAdController::AdCompleted(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_COMPLETED_EVENT, adTypeID, skippable);
}

void MonetisationAdController::AdSkipped(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_SKIPPED_EVENT, adTypeID, skippable);
}

void MonetisationAdController::AdClicked(const std::string& adTypeID, bool skippable) {
    TrackOutcome(Events::AD_CLICKED_EVENT, adTypeID, skippable);
}

// All the report methods end here, which keeps the parameters of their events alike.
void MonetisationAdController::TrackOutcome(const char* eventName, const std::string& adTypeID, bool skippable) const {
    // Real controllers report only after their set-up, when there is a manager to send through.
    if (!_manager) return;
    // The flag travels as text, "1" or "0". The manager then appends the test group and the
    // ads-removed flag, so an advert's event leaves with four parameters, or is dropped in offline
    // mode.
    _manager->TrackMonetisationEvent(eventName, {{Events::AD_TYPE_ID_PARAM, adTypeID},
                                                 {Events::SKIPPABLE_AD_PARAM, std::string(skippable ? "1" : "0")}});
}

}  // namespace Avenor::MonetisationManager
