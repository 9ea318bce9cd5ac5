/*
 * Fills the hub screen for the hero on the carousel: a change of hero rewrites the name, the
 * mission box and the power boxes, and a swipe fades the controls out and back in. The hero on
 * show is also written to the saved data as the selected one, even while it is locked.
 * _currentCharacterData holds that hero's record, and the two Show methods work from it.
 * _previousCharacterCarouselData holds the hero of the last finished swipe, which decides how much
 * has to fade.
 */
#include "hub/CharacterHubView.h"

#include "app/startup/Services.h"
#include "game/MissionInfoBox.h"
#include "hub/CharacterHubSuperPowerInfoBox.h"
#include "localisation/CMS.h"
#include "localisation/LocalisedText.h"
#include "platform/render/Material.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/inventory/InventoryService.h"
#include "runner/actors/powers/SuperPower.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"
#include "ui/BrackenUIButton.h"

class DownloadingAssetsOverlay;

namespace {

const Vec2 kNamePosition{0, -70};
const Vec2 kLockedNamePosition{0, -130};
constexpr float kControlsFadeSeconds = 0.2f;
constexpr float kLockFadeSeconds = 0.5f;

Color StageTint(const CharacterCarouselEventData& data) {
    return data.isUnlocked ? Color::White() : Services::Data()->LockedShadowColor;
}

}  // namespace

// Drops the request while views are changing, so that no new slide starts under the loading view.
void CharacterHubView::MoveCarousel(int dir) {
    if (!_viewManager->IsChangingView()) _carousel->MoveCarousel(dir);
}

void CharacterHubView::HandleCarouselLoaded(const CharacterCarouselEventData& data) {
    OnViewReady.Raise();
    _rightArrow = GetButtonForName("RightArrow");
    _leftArrow = GetButtonForName("LeftArrow");
    _rightArrow->AddButtonPressedHandler(this, &CharacterHubView::HandleCarouselSwipedRight);
    _leftArrow->AddButtonPressedHandler(this, &CharacterHubView::HandleCarouselSwipedLeft);
    // FadeControls fades these two groups and switches both arrows, so they must be found before
    // the first swipe.
    _rightArrowCanvasGroup = _rightArrow->Get<CanvasGroup>();
    _leftArrowCanvasGroup = _leftArrow->Get<CanvasGroup>();
    RequestOverlayClose<DownloadingAssetsOverlay>();
    OfferPromotion();

    // The first hero arrives without a swipe, so the tints and the lock icon are set at once here.
    // HandleSwipeStarted tweens the same three from then on.
    TableMaterial->Tint = TransitionSprite->Tint = StageTint(data);
    _lockedIcon->Alpha = data.isUnlocked ? 0 : 1;
}

void CharacterHubView::HandleCarouselCharacterChanged(GameCharacter character) {
    // A swipe that ends under the loading view must not change who runs.
    if (_currentCharacterData && _viewManager->IsChangingView()) return;

    StartTutorial();
    Services::Data()->SelectedCharacter = character;
    // A null record means that the hero is not unlocked, and ShowLockedCharacter then looks among
    // the locked ones.
    _currentCharacterData = Services::InventoryService()->GetUnlockedCharacter(character);
    _currentCharacterData ? ShowUnlockedCharacter(character) : ShowLockedCharacter(character);
}

void CharacterHubView::ShowLockedCharacter(GameCharacter character) {
    // If this lookup finds nothing either, the name is left blank and the record stays null, which
    // lets the next change past the loading view's guard.
    _currentCharacterData = Services::InventoryService()->GetLockedCharacter(character);
    _characterName->SetText(_currentCharacterData ? Services::CMS()->GetText(_currentCharacterData->CharacterNameKey)
                                                  : "");
    _characterName->GetRectTransform().SetAnchoredPosition(kLockedNamePosition);
    for (const SuperPowerBox& box : _superPowerInfoBoxes) box->GetNode().SetActive(false);
    _missionInfoBox->ContinueSettingBuyCharacter();
}

void CharacterHubView::CheckTextForFallbackText(Text& textbox) {
    LocalisedText::SetMissionHeading(textbox);
}

// Needs _currentCharacterData to be set, which the caller has checked by choosing this method.
void CharacterHubView::ShowUnlockedCharacter(GameCharacter character) {
    _missionInfoBox->SetCurrentMission(character, false);
    _characterName->GetRectTransform().SetAnchoredPosition(kNamePosition);
    _characterName->SetText(Services::CMS()->GetText(_currentCharacterData->CharacterNameKey));
    CheckTextForFallbackText(*_characterName);

    const auto& powers = _currentCharacterData->Powerups;
    for (size_t i = 0; i < _superPowerInfoBoxes.size(); ++i) {
        const SuperPowerBox box = _superPowerInfoBoxes[i];
        // With three boxes and two powers, boxes 0 and 1 are shown and filled, and box 2 is
        // hidden.
        box->GetNode().SetActive(i < powers.size());
        if (i >= powers.size()) continue;

        box->Setup(character, powers[i]->PowerupName, powers[i], _starVFX);
        // A box that the tutorial has shut must stay shut after it has been set up for another
        // hero.
        if (std::ranges::count(_superPowerInfoBoxesDisabled, box) > 0) box->ToggleButtonAvailability(false);
        // Removed before it is added, so that handlers do not pile up as heroes come and go.
        box->EventFailedToBuyPowerup.RemoveOwnedBy(this);
        box->EventFailedToBuyPowerup.Add(this, &CharacterHubView::HandleNotEnoughFundsToBuyPowerup);
    }
}

// The carousel moves its index before it raises this event, so data is already the incoming hero
// and the stage changes its tint while the old one leaves.
void CharacterHubView::HandleSwipeStarted(const CharacterCarouselEventData& data) {
    FadeControls(data, false);
    Tween::To(this, &TableMaterial->Tint, StageTint(data), kLockFadeSeconds).Eased(Ease::InOutQuad);
    Tween::Tint(TransitionSprite, StageTint(data), kLockFadeSeconds).Eased(Ease::InOutQuad);
    Tween::Fade(_lockedIcon, data.isUnlocked ? 0 : 1, kLockFadeSeconds).Eased(Ease::InOutQuad);
}

void CharacterHubView::HandleSwipeEnded(const CharacterCarouselEventData& data) {
    FadeControls(data, true);
    // Stored after FadeControls, so that both fades of one swipe compare the same two heroes.
    // Otherwise icons that were faded out might not be faded back in.
    _previousCharacterCarouselData = data;
    CompleteTutorialStep();
}

void CharacterHubView::FadeControls(const CharacterCarouselEventData& data, bool shown) {
    for (const auto& button : {_playButton, _leftArrow, _rightArrow})
        shown ? button->EnableInput() : button->DisableInput();

    std::vector groups{_characterInfo, _missionInfo, _leftArrowCanvasGroup, _rightArrowCanvasGroup};
    const bool lockChanges =
        _previousCharacterCarouselData && _previousCharacterCarouselData->isUnlocked != data.isUnlocked;
    // Between two unlocked heroes the icons stay on screen; they fade if either hero is locked.
    if (!data.isUnlocked || lockChanges) groups.push_back(_missionButtonIcons);
    for (const auto& group : groups) Tween::Fade(group, shown ? 1 : 0, kControlsFadeSeconds).Eased(Ease::InOutQuad);
}
