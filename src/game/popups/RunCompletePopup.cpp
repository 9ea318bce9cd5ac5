/*
 * Fills the results panel after a run and leads the player on to the hub or the next run. Showing
 * it writes the figures, credits the stars, and sends them flying a second later. The in-game
 * overlay arrives through a callback, and only then is its mission button tied to this popup. Both
 * ways out close the popup together with that overlay before they request the next view.
 */
#include "game/popups/RunCompletePopup.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/startup/Services.h"
#include "game/MissionDisplay.h"
#include "game/SelectedHero.h"
#include "game/Smooth.h"
#include "game/effects/StarCollectVFX.h"
#include "game/overlays/InGameUIOverlay.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/missions/MissionService.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/content/CharacterData.h"
#include "services/content/ImageExtension.h"
#include "ui/BrackenUIButton.h"

class CharacterHubView;
class RestartGameView;

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kScoreDelay = 0.3f;
constexpr float kDistanceDelay = 0.7f;
// The score is fully visible at 0.3 + 0.2 = 0.5 seconds and the distance at 0.7 + 0.2 = 0.9, so
// the stars start after both. The overlay's star box is given the same delay.
constexpr float kStarsDelay = 1;
constexpr float kHintDelay = 3;
constexpr float kMusicFadeSeconds = 1;

}  // namespace

void RunCompletePopup::OnShowStart(const Payload& payload) {
    _vo = payload.Require<RunCompleteVO>();
    ShowFigure("Score", _vo.Score, _vo.BestScore, kScoreDelay);
    ShowFigure("Distance", _vo.Distance, _vo.BestDistance, kDistanceDelay);
    if (_vo.Character)
        ImageExtension::SetSprite(Find<Image>("UICanvas/SafeArea/Panel/Character"), _vo.Character->RunCompleteIcon);
    BasePopup::OnShowStart(payload);

    const Ref<BrackenUIButton> close = GetButtonForName("CloseButton");
    close->AddButtonPressedHandler(this, &RunCompletePopup::LeaveToHub);
    if (_vo.IsInTutorial) {
        if (TutorialHomeSprite) close->Get<Image>()->Sprite = TutorialHomeSprite;
        close->Pulse(/*repeat=*/true, kHintDelay);
    }
    _viewManager->RequestOverlay<InGameUIOverlay>({}, {this, &RunCompletePopup::TakeOverOverlay});
    SelectedHero::CloseInThroughEmblem();
    // Credited before the flight is scheduled, so the payment does not depend on the player
    // staying for the animation.
    _vo.CreditStars();
    CallAfter(kStarsDelay, &RunCompletePopup::FlyStars);

    Services::Sound()->BGChannel->FadeOutAndStop(kMusicFadeSeconds);
    Services::Sound()->BGChannel->Play(Sounds::qv_sting2);
}

void RunCompletePopup::ShowFigure(const std::string& name, int value, int best, float delay) {
    const Ref<CanvasGroup> group = Find<CanvasGroup>("UICanvas/SafeArea/Panel/" + name + "Group");
    const Ref<Text> valueText = group->Find<Text>(name);
    const Ref<Text> bestText = group->Find<Text>("Best" + name);
    valueText->SetText(std::to_string(value));
    bestText->SetText(std::to_string(best));
    // The best value already includes this run, so equality marks a record or a tie: 120 against a
    // best of 120 takes on the best figure's colour, while 90 keeps its own.
    if (value == best) valueText->Tint = bestText->Tint;
    group->Alpha = 0;
    Smooth(Tween::Fade(group, 1, kFadeSeconds)).Delay(delay);
}

void RunCompletePopup::TakeOverOverlay(InGameUIOverlay& overlay) {
    _uiOverlay = overlay;
    overlay.Show(/*mission=*/true, /*stars=*/true);
    overlay.SetStarBoxDelay(kStarsDelay);
    if (_vo.IsInTutorial) {
        // Both parts were just shown; the tutorial takes the mission part away again and leaves
        // the stars.
        overlay.Hide(/*mission=*/true, /*stars=*/false);
    } else {
        overlay.ShowMissionPlayButton();
    }
    overlay.OverrideMissionStartCallback({this, &RunCompletePopup::StartNextMission});
}

void RunCompletePopup::FlyStars() {
    // Still empty if the overlay has not arrived, and then there is no star box to fly to.
    if (_uiOverlay)
        Find<StarCollectVFX>("UICanvas/SafeArea/Panel/StarCollectVFX")->Show(_vo.Score, _uiOverlay->StarBoxPosition());
}

void RunCompletePopup::LeaveToHub() {
    CloseWithOverlay();
    RequestView<CharacterHubView>();
}

void RunCompletePopup::StartNextMission() {
    // A second press during the change would report another mission start and request the view
    // again.
    if (_viewManager->IsChangingView()) return;
    const std::shared_ptr<Mission> mission = Services::MissionService()->GetOrGenerateMission(SelectedHero::Name());
    Services::Analytics()->MissionStart(
        mission->GetMissionType(), MissionDisplay::NextMissionNumber(SelectedHero::Name()), mission->GetTargetScore());
    CloseWithOverlay();
    RequestView<RestartGameView>();
}

void RunCompletePopup::CloseWithOverlay() {
    Close();
    RequestOverlayClose<InGameUIOverlay>();
}
