#pragma once

#include "analytics/TrackingParams.h"
#include "app/Game.h"

namespace Avenor::MonetisationManager {

class MonetisationManager;

/// Plays the module's adverts. This base has none to play; a controller for a real ad network overrides the first
/// seven operations, calls `setupComplete` once it is ready and reports each advert's life through the rest.
class MonetisationAdController : public Component {
public:
    /// The shipped controllers keep the manager and never call `setupComplete`.
    virtual void Setup(Ref<MonetisationManager> monetisationManager, Callback<> setupComplete);
    virtual void PreloadRewardedAds(const std::vector<int>& videoIDs);
    virtual void PreloadInterstitialAds(const std::vector<int>& videoIDs);
    virtual bool CanPlayRewardedAd(int videoId, int fallbackVideoID, int& actualId);
    /// `adCompleted` is to be called once, when the advert has ended.
    virtual void PlayRewardedAd(int videoId, bool showCloseButton, bool showWarningWhenClosing, bool allowSkip,
                                bool requireParentsGate, Callback<bool> adCompleted);
    virtual bool CanPlayInterstitialAd(int videoId);
    virtual void PlayInterstitialAd(int videoId, bool requireParentsGate, Callback<bool> adCompleted);

    virtual void AdStarted(const std::string& adTypeID, bool skippable);
    virtual void AdFullfilledAndStarted(const std::string& adTypeID, bool skippable);
    virtual void AdEmpty(const std::string& adTypeID, bool skippable);
    virtual void AdFailedToLoad(const std::string& adTypeID, bool skippable);
    virtual void AdFailedToShow(const std::string& adTypeID, bool skippable);
    virtual void AdCompleted(const std::string& adTypeID, bool skippable);
    virtual void AdSkipped(const std::string& adTypeID, bool skippable);
    virtual void AdClicked(const std::string& adTypeID, bool skippable);

protected:
    Ref<MonetisationManager> _manager;

private:
    void TrackOutcome(const char* eventName, const std::string& adTypeID, bool skippable) const;

    PLATFORM_COMPONENT(MonetisationAdController, Component, ())
};

}  // namespace Avenor::MonetisationManager
