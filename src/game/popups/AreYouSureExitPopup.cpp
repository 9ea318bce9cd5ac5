/*
 * Keeps the caller's callbacks from the payload and, once shown, wires one button to the yes path
 * and the other straight to Close.
 */
#include "game/popups/AreYouSureExitPopup.h"

#include "ui/BrackenUIButton.h"

void AreYouSureExitPopup::OnShowStart(const Payload& payload) {
    BasePopup::OnShowStart(payload);
    if (const AreYouSureVO* vo = payload.As<AreYouSureVO>()) _vo = *vo;
}

void AreYouSureExitPopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    GetButtonForName("YesButton")->AddButtonUpHandler(this, &AreYouSureExitPopup::HandleDeleteProfile);
    GetButtonForName("NoButton")->AddButtonUpHandler(this, &AreYouSureExitPopup::Close);
}

void AreYouSureExitPopup::HandleDeleteProfile() {
    if (!IsShown()) return;
    // Has to be set before Close, which reads it; otherwise a yes would also send the no and
    // reopen the earlier popup.
    _yesPressed = true;
    _vo.YesCallback();
    Close();
}

void AreYouSureExitPopup::Close() {
    if (!IsShown()) return;
    if (!_yesPressed) {
        _vo.NoCallback();
        if (!_vo.PopupToReopen.empty()) _viewManager->RequestPopup(_vo.PopupToReopen, _vo.PauseCallbacks, {});
    }
    BasePopup::Close();
}
