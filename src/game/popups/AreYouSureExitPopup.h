#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

/// Asks before the run is left for the hub.
class AreYouSureExitPopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    /// Counts as a no, unless yes was pressed.
    void Close() override;

private:
    /// The yes answer.
    void HandleDeleteProfile();

    AreYouSureVO _vo;
    /// After a yes, closing does not count as a no.
    bool _yesPressed = false;

    PLATFORM_COMPONENT(AreYouSureExitPopup, BasePopup, ())
};
