/*
 * Shows the localised text for the payload's message key, and runs the payload's callback when
 * closing starts.
 */
#include "app/view/ErrorPopup.h"

#include "localisation/CMS.h"
#include "platform/text/Text.h"
#include "ui/BrackenUIButton.h"

void ErrorPopup::OnShowStart(const Payload& payload) {
    BasePopup::OnShowStart(payload);
    const auto error = payload.Require<ErrorPopupVO>();
    Find<Text>("UICanvas/SafeArea/Panel/ErrorMessage")->SetText(Services::CMS()->GetText(error.ErrorMessageKey));
    _closeCallback = error.CloseCallbeck;
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &ErrorPopup::Close);
}

void ErrorPopup::OnHideStart() {
    if (!IsShown()) return;
    // The member is emptied before the callback runs, so a close started from inside it cannot run
    // it again.
    std::exchange(_closeCallback, {})();
    BasePopup::OnHideStart();
}
