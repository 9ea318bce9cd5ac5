/*
 * Slides the two boxes between a hidden height and the height they were laid out at, and keeps the
 * pause button's state. OnShowStart has to run before the other calls, since it finds the parts,
 * records the heights and moves the boxes out of sight. What the buttons do is handed in through
 * callbacks, which have to be set before a press can reach them.
 */
#include "game/overlays/InGameUIOverlay.h"

#include "game/MissionInfoBox.h"
#include "game/SelectedHero.h"
#include "game/Smooth.h"
#include "game/StarBox.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/BrackenUIButton.h"

namespace {

constexpr float kMissionBoxHiddenY = -100;
constexpr float kStarBoxHiddenY = 100;
constexpr float kSlideSeconds = 0.3f;
constexpr float kRefusedAlpha = 0.4f;

void Slide(NodeRef box, float y, float seconds, float delay) {
    // Ends the slide under way, so that a Hide soon after a Show does not leave two tweens pulling
    // the box to different heights.
    Tween::KillAll(box);
    Smooth(Tween::AnchorMoveY(box, y, seconds)).Delay(delay).RealTime();
}

/// Puts a box out of sight, and gives the height at which it was laid out.
float Stow(Component& box, float hiddenY) {
    RectTransform& rect = *box.Get<RectTransform>();
    const float shownY = rect.AnchoredPosition().y;
    rect.SetAnchoredY(hiddenY);
    return shownY;
}

}  // namespace

void InGameUIOverlay::OnShowStart(const Payload& payload) {
    _missionBox = Find<MissionInfoBox>("UICanvas/SafeArea/MissionBox");
    _starBox = Find<StarBox>("UICanvas/SafeArea/StarBox");
    // The height is read before the box moves. Stowing a box that is already hidden would record
    // -100 as its shown height, and Show would then leave it out of sight.
    _missionBoxShownY = Stow(*_missionBox, kMissionBoxHiddenY);
    _starBoxShownY = Stow(*_starBox, kStarBoxHiddenY);
    BaseOverlay::OnShowStart(payload);

    GetButtonForName("StartRunButton")->AddButtonPressedHandler(this, [this] {
        // The callback is taken out before it runs, so one that sets its successor from inside the
        // call does not have it wiped afterwards.
        std::exchange(_missionStartCallback, {})();
    });
    _pauseButton = GetButtonForName("PauseButton");
    _pauseButton->AddButtonPressedHandler(this, [this] { _pauseButtonCallback(); });
    _missionBox->HidePlayButton();
}

void InGameUIOverlay::OnHideStart() {
    // Only the first call gets through; another would restart the slides and finish the hiding
    // twice.
    if (std::exchange(_hiding, true)) return;
    HidePauseButton();
    Hide(true, true, kSlideSeconds);
    // Waits as long as the boxes take to slide out, and in real time as they do, so that the
    // overlay also goes while the time scale is 0.
    Tween::Sequence(this).Delay(kSlideSeconds).RealTime().OnComplete(this, &InGameUIOverlay::OnHideComplete);
}

void InGameUIOverlay::OnAppPause(bool paused) {
    if (paused) _pauseButtonCallback();
}

void InGameUIOverlay::Show(bool mission, bool stars) {
    if (mission) Slide(_missionBox, _missionBoxShownY, kSlideSeconds, kQuickly);
    if (stars) Slide(_starBox, _starBoxShownY, kSlideSeconds, kQuickly);
}

void InGameUIOverlay::Hide(bool mission, bool stars, float animTime, float delay) {
    if (mission) Slide(_missionBox, kMissionBoxHiddenY, animTime, delay);
    if (stars) Slide(_starBox, kStarBoxHiddenY, animTime, delay);
}

void InGameUIOverlay::ShowPauseButton() {
    const Ref<CanvasGroup> group = _pauseButton->Get<CanvasGroup>();
    // A refusal that came while the button was hidden takes effect here: it fades in to 0.4 only,
    // and its input stays off.
    if (!_pauseRefused) _pauseButton->EnableInput();
    _pauseButton->GetNode().SetActive(true);
    group->Alpha = 0;
    Smooth(Tween::Fade(group, _pauseRefused ? kRefusedAlpha : 1, kQuickly));
}

void InGameUIOverlay::SetPauseRefused(bool refused) {
    // The flag is stored in every case, but the button is touched only on a change and while it is
    // shown. ShowPauseButton reads the flag for a button that comes back later.
    if (std::exchange(_pauseRefused, refused) == refused || !IsPauseButtonShown()) return;
    if (refused) {
        _pauseButton->DisableInput();
    } else {
        _pauseButton->EnableInput();
    }
    Smooth(Tween::Fade(_pauseButton->Get<CanvasGroup>(), refused ? kRefusedAlpha : 1, kQuickly));
}

void InGameUIOverlay::HidePauseButton() {
    _pauseButton->DisableInput();
    _pauseButton->GetNode().SetActive(false);
}

bool InGameUIOverlay::IsPauseButtonShown() const {
    return _pauseButton->GetNode().ActiveSelf();
}

Vec3 InGameUIOverlay::StarBoxPosition() const {
    return _starBox->StarIcon->GetNode().Position();
}

void InGameUIOverlay::SetStarBoxDelay(float delay) {
    _starBox->DelayBeforeUpdatingStarTotal = delay;
}

void InGameUIOverlay::UpdateMission() {
    _missionBox->SetCurrentMission(SelectedHero::Name(), /*animate=*/true);
}

void InGameUIOverlay::ShowMissionPlayButton() {
    GetButtonForName("StartRunButton")->EnableInput();
    _missionBox->ShowPlayButton(/*animate=*/true);
}

void InGameUIOverlay::HideMissionPlayButton() {
    _missionBox->HidePlayButton();
}
