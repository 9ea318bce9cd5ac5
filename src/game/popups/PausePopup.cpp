/*
 * Holds VOChannel paused while the popup is up. An ordinary close resumes it and calls the
 * payload's callback; the menu button clears _shouldResumeGame instead, so the run stays paused
 * while the question popup takes over. A no there brings this popup back by name with the same
 * payload, and a yes goes through LeaveRun.
 */
#include "game/popups/PausePopup.h"

#include "analytics/FirebaseTrackingManager.h"
#include "analytics/NightveilTrackingEvents.h"
#include "app/framework/GameState.h"
#include "app/startup/Services.h"
#include "game/SelectedHero.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/SoundManager.h"
#include "ui/BrackenUIButton.h"

class AreYouSureExitPopup;
class CharacterHubView;
class VideoWipeTransition;

namespace {

/// Runs when the pause popup is long gone.
void LeaveRun(const Callback<>& exitGameCallback) {
    SelectedHero::ShowOnLoadingView();
    Services::View()->SetOverrideLoadingView<VideoWipeTransition>();
    // The way here skipped the resume in OnHideComplete, so the channel is still paused.
    Services::Sound()->VOChannel->ResumeAudio();
    exitGameCallback();
    Services::View()->RequestView<CharacterHubView>();
}

}  // namespace

void PausePopup::OnShowStart(const Payload& payload) {
    _vo = payload.Require<PausePopupVO>();
    BasePopup::OnShowStart(payload);
    Services::Sound()->VOChannel->PauseAudio();
}

void PausePopup::OnShowComplete() {
    Services::Analytics()->TrackEvent(NightveilTrackingEvents::EVENT_PAUSE_POPUP_OPENED);
    BasePopup::OnShowComplete();
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &PausePopup::Close);
    GetButtonForName("MusicButton")->AddButtonPressedHandler(Services::State(), &GameState::ToggleMuteMusic);
    GetButtonForName("SoundButton")->AddButtonPressedHandler(Services::State(), &GameState::ToggleMuteSFX);
    GetButtonForName("MenuButton")->AddButtonPressedHandler(this, &PausePopup::AskWhetherToLeave);
}

void PausePopup::AskWhetherToLeave() {
    // Has to be cleared before Close, since OnHideComplete reads it to decide whether the run goes
    // on.
    _shouldResumeGame = false;
    AreYouSureVO question;
    // Copies the callback instead of capturing this, so the answer does not depend on the popup.
    question.YesCallback = [exit = _vo.exitGameCallback] { LeaveRun(exit); };
    question.PopupToReopen = GetTypeName();
    question.PauseCallbacks = _vo;
    Close();
    RequestPopup<AreYouSureExitPopup>(question);
}

void PausePopup::OnHideStart() {
    if (!IsShown()) return;
    // Runs on every hide, also on the way to the question.
    _vo.hideStartCallback();
    BasePopup::OnHideStart();
}

void PausePopup::OnHideComplete() {
    if (_shouldResumeGame) {
        Services::Sound()->VOChannel->ResumeAudio();
        _vo.callback();
    }
    BasePopup::OnHideComplete();
}
