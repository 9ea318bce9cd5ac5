/*
 * Keeps the payload it is given, and once closed uses the name and settings in it to ask the view
 * manager for the earlier popup.
 */
#include "game/popups/NotEnoughFundsPopup.h"

#include "ui/BrackenUIButton.h"

void NotEnoughFundsPopup::OnShowStart(const Payload& payload) {
    if (const NotEnoughFundsVO* vo = payload.As<NotEnoughFundsVO>()) _vo = *vo;
    BasePopup::OnShowStart(payload);
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &NotEnoughFundsPopup::Close);
}

void NotEnoughFundsPopup::Close() {
    if (!IsShown()) return;
    BasePopup::Close();
    if (!_vo.PreviousPopup.empty()) _viewManager->RequestPopup(_vo.PreviousPopup, _vo.settings, {});
}
