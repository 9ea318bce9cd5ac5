#include "hub/profiles/AreYouSureDeleteProfilePopup.h"

#include "platform/ui/Image.h"
#include "services/content/ImageExtension.h"
#include "ui/BrackenUIButton.h"

void AreYouSureDeleteProfilePopup::OnShowStart(const Payload& payload) {
    _vo = payload.Require<AreYouSureDeleteProfileVO>();
    ImageExtension::SetSprite(Find<Image>("UICanvas/SafeArea/Panel/ProfileImage/Image"), _vo.ProfileImage);
    BasePopup::OnShowStart(payload);
    GetButtonForName("YesButton")->AddButtonPressedHandler(this, &AreYouSureDeleteProfilePopup::HandleYesButtonPressed);
    GetButtonForName("NoButton")->AddButtonPressedHandler(this, &AreYouSureDeleteProfilePopup::HandleNoButtonPressed);
}

void AreYouSureDeleteProfilePopup::Answer(const Callback<>& callback) {
    // The second half of a double tap on the bin must not answer a question that nobody has seen yet.
    if (!IsShown()) return;
    callback();
    Close();
}
