#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

/// Asks before the run is left for the hub.
class AreYouSureExitPopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    /// Counts as a no.
    void Close() override;

private:
    /// The yes answer.
    void HandleDeleteProfile();

    AreYouSureVO _vo;

    PLATFORM_COMPONENT(AreYouSureExitPopup, BasePopup, ())
};
