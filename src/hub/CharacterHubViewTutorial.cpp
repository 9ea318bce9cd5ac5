/*
 * Limits the hub's input to the control that a tutorial step highlights, and points a hand at it.
 * DisableInputExcept narrows or shuts the carousel, leaves the matching power box live and keeps
 * the others in _superPowerInfoBoxesDisabled, so that they can be shut again when a new hero
 * refills them. EnableInput undoes these limits. A step on "SuperPower1" is completed by an
 * upgrade in the player's stats, which is listened for during such a step.
 */
#include "hub/CharacterHubView.h"

#include "app/startup/Services.h"
#include "app/view/tutorial/HelpingHand.h"
#include "hub/CharacterHubSuperPowerInfoBox.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialStep.h"

namespace {

constexpr float kHandDelay = 2;
constexpr float kDoorHighlightScale = 200;
constexpr float kUpgradeHighlightScale = 100;
constexpr float kUpgradeHighlightLift = 0.2f;
// Viewport coordinates: the hand drags from 80% to 20% of the screen's width at half its height,
// whatever the resolution.
const Vec3 kSwipeFrom{0.8f, 0.5f, 1};
const Vec3 kSwipeTo{0.2f, 0.5f, 1};

void TapHandAt(Vec3 worldPoint, std::string_view cameraTag) {
    const Vec3 point = Camera::WithTag(cameraTag)->WorldToScreenPoint(worldPoint);
    Services::HelpingHand()->ShowTapHandUISpace(point.x, point.y, 0, /*repeat=*/true, kHandDelay);
}

}  // namespace

void CharacterHubView::StartTutorial() {
    BaseView::StartTutorial();
    // This runs again when another hero is shown, so the old handler goes first and the upgrade is
    // not handled twice.
    StopListeningForUpgrade();
    if (_currentTutorialStep && _currentTutorialStep->UIToHighlight == "SuperPower1") {
        Services::ProfileStatsService()->CharacterStats().EventPowerupUpgraded.Add(
            this, &CharacterHubView::HandleCharacterStatsUpgraded);
    }
}

void CharacterHubView::DisableInputExcept(const std::string& uiToHighlight, const std::string& subUIToHighlight) {
    Log::Info("DisableInputExcept {}", uiToHighlight);
    if (uiToHighlight == "CharacterHubCarousel") {
        PointAtCarousel(subUIToHighlight);
    } else {
        _carousel->DisableInput();
    }

    _superPowerInfoBoxesDisabled.clear();
    for (const SuperPowerBox& box : _superPowerInfoBoxes) {
        const bool highlighted = box->GetNode().Name() == uiToHighlight;
        box->ToggleButtonAvailability(highlighted);
        if (highlighted) {
            // The hand waits for the box's setup, because it is aimed at the position of the box's
            // button. The box is captured by value, so the callback does not depend on the loop.
            box->OnSetupComplete({this, [this, box] { PointAtUpgrade(box); }});
        } else {
            _superPowerInfoBoxesDisabled.push_back(box);
        }
    }
}

void CharacterHubView::EnableInput() {
    BaseView::EnableInput();
    _carousel->EnableInput();
    _superPowerInfoBoxesDisabled.clear();
    for (const SuperPowerBox& box : _superPowerInfoBoxes) box->ToggleButtonAvailability(true);
}

void CharacterHubView::PointAtCarousel(const std::string& subUIToHighlight) {
    _carousel->DisableInput(subUIToHighlight);
    if (subUIToHighlight != "hideout") {
        Services::HelpingHand()->ShowDragHandViewportSpace({kSwipeFrom, kSwipeTo}, /*repeat=*/true);
    } else if (const std::optional<Vec3> door = _carousel->HubDoorPosition()) {
        // With no door loaded, neither the highlight nor the hand appears.
        ShowTutorialHighlight(*door, Vec3(kDoorHighlightScale));
        TapHandAt(*door, "MainCamera");
    }
}

void CharacterHubView::PointAtUpgrade(SuperPowerBox box) {
    // Cleared first, so that a later setup of the same box does not bring the hand back.
    box->OnSetupComplete({});
    // The boxes of a hero who has just come in have not been laid out yet.
    LayoutController::Rebuild(_characterInfo);
    const Vec3 button = box->UpgradeButtonPosition();
    TapHandAt(button, "UICamera");
    ShowTutorialHighlightAtNonConvertedPoint(button + kUpgradeHighlightLift * kUp, Vec3(kUpgradeHighlightScale));
}

void CharacterHubView::HandleCharacterStatsUpgraded() {
    // Detached before the step completes, so that a handler added for a following step would not
    // be removed.
    StopListeningForUpgrade();
    CompleteTutorialStep();
}

void CharacterHubView::StopListeningForUpgrade() {
    Services::ProfileStatsService()->CharacterStats().EventPowerupUpgraded.RemoveOwnedBy(this);
}
