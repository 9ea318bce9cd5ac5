/*
 * Offers a paid second chance while a bar counts down. The bar's tween doubles as the timer: when
 * it completes, it takes the same path as the close button. The countdown and the buttons start
 * only once the popup is fully shown, and hiding stops the tween.
 */
#include "game/popups/SaveMePopup.h"

#include "app/startup/Services.h"
#include "game/overlays/InGameUIOverlay.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "progression/stats/ProfileStatsService.h"
#include "ui/BrackenUIButton.h"

class NotEnoughFundsPopup;

void SaveMePopup::OnShowStart(const Payload& payload) {
    _vo = payload.Require<SaveMePopupVO>();
    _saveMeBar = Find<Slider>("UICanvas/SafeArea/Panel/SaveMeBar");
    _saveMeBar->SetValue(1);
    _viewManager->RequestOverlay<InGameUIOverlay>({}, {this, [this](InGameUIOverlay& overlay) {
                                                           _uiOverlay = overlay;
                                                           overlay.Show(/*mission=*/false, /*stars=*/true);
                                                           overlay.SetStarBoxDelay(0);
                                                       }});
    Find<Text>("UICanvas/SafeArea/Panel/ResumeButton/Cost")->SetText(std::to_string(_vo.Cost));
    BasePopup::OnShowStart(payload);
}

void SaveMePopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    // Falls from 1 to 0 over Time seconds: with 4 seconds, linear easing puts the bar at 0.5 after
    // 2. Real time keeps it moving whatever the game's time scale is.
    Tween::Value(_saveMeBar, 1.0f, 0, _vo.Time, [bar = _saveMeBar](float left) { bar->SetValue(left); })
        .Eased(Ease::Linear)
        .RealTime()
        .OnComplete(this, &SaveMePopup::Decline);

    const Ref<BrackenUIButton> resume = GetButtonForName("ResumeButton");
    resume->AddButtonPressedHandler(this, &SaveMePopup::Pay);
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &SaveMePopup::Decline);
    if (Services::ProfileStatsService()->BankStats().CanPurchase(_vo.Cost)) resume->Pulse(/*repeat=*/true, 0);
}

void SaveMePopup::OnHideStart() {
    // Without this the bar could still run out, and call Decline, while the popup is hiding.
    Tween::KillAll(_saveMeBar);
    BasePopup::OnHideStart();
}

void SaveMePopup::Pay() {
    // Pay and Decline both check this and then close at once, so whichever comes first settles the
    // offer.
    if (!IsShown()) return;
    Close();
    BankStats& bank = Services::ProfileStatsService()->BankStats();
    // With too few stars neither callback runs here. The popup's name and payload travel along, so
    // the same offer can be made again.
    if (!bank.CanPurchase(_vo.Cost))
        return RequestPopup<NotEnoughFundsPopup>(NotEnoughFundsVO{std::string(GetTypeName()), _vo});
    bank.Buy(_vo.Cost);
    if (_uiOverlay) _uiOverlay->Hide(/*mission=*/true, /*stars=*/true);
    _vo.SavedCallback();
}

void SaveMePopup::Decline() {
    if (!IsShown()) return;
    Close();
    _vo.FailedCallback();
}
