/*
 * Fills the panel from its payload, stays up for three seconds, then closes and calls the
 * payload's CloseCallback. As it opens it also changes the in-game overlay underneath, sending the
 * star box out and bringing in the mission box with the current mission. The payload has to be
 * stored first, because both the reward and the closing read it.
 */
#include "game/popups/MissionCompletePopup.h"

#include "game/MissionDisplay.h"
#include "game/SelectedHero.h"
#include "game/overlays/InGameUIOverlay.h"
#include "localisation/Strings.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "progression/missions/Mission.h"
#include "services/content/CharacterData.h"
#include "services/content/HideoutItemData.h"
#include "services/content/ImageExtension.h"

namespace {

constexpr float kShownSeconds = 3;
constexpr float kTurnSeconds = 4;
constexpr float kPictureHeight = 150;

}  // namespace

void MissionCompletePopup::OnShowStart(const Payload& payload) {
    _vo = payload.Require<MissionCompletePopupVO>();
    // One full turn takes 4 seconds, and each loop adds to the last, so the burst keeps turning
    // the same way.
    Tween::RotateBy(Find("UICanvas/SafeArea/Panel/StarBurst"), {0, 0, 360}, kTurnSeconds)
        .Eased(Ease::Linear)
        .Loops(Tween::kForever, Loop::Add);
    ShowReward();
    BasePopup::OnShowStart(payload);
    MissionDisplay::SetMissionHeading(*Find<Text>("UICanvas/SafeArea/Panel/Title"), Strings::mission_complete_title,
                                      SelectedHero::MissionsCompleted());
    _viewManager->RequestOverlay<InGameUIOverlay>({}, [](InGameUIOverlay& overlay) {
        overlay.Hide(/*mission=*/false, /*stars=*/true);
        overlay.Show(/*mission=*/true, /*stars=*/false);
        overlay.UpdateMission();
    });
}

// The result refers into the reward or the character, so it is good only as long as they are.
const AssetReference& MissionCompletePopup::RewardPicture(const Mission& mission, const CharacterData& character) {
    return mission.Reward ? mission.Reward->Sprite : character.MissionCompleteIcon;
}

void MissionCompletePopup::ShowReward() {
    if (!_vo.Mission || !_vo.Character) return;
    ImageExtension::SetSprite(Find<Image>("UICanvas/SafeArea/Panel/MissionReward"),
                              RewardPicture(*_vo.Mission, *_vo.Character), /*setNativeSize=*/true, kPictureHeight);
    // The hero's own picture is nothing collected, so the text shows only with a real reward.
    Find("UICanvas/SafeArea/Panel/CollectedText")->SetActive(static_cast<bool>(_vo.Mission->Reward));
}

void MissionCompletePopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    CallAfter(kShownSeconds, &MissionCompletePopup::Close);
}

void MissionCompletePopup::Close() {
    // Drops a close that comes when the popup is no longer shown, such as the timer's after an
    // earlier one, so that CloseCallback does not run again.
    if (!IsShown()) return;
    BasePopup::Close();
    _vo.CloseCallback();
}
