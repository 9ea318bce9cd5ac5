/*
 * Shows one superpower's value at the stored level and sells the next level. Setup binds the box
 * to a hero and a power and can run again for another hero, while the child parts are looked up
 * once. A purchase changes the stats and the wallet at once and then plays its animation; Refresh
 * follows after a delay and works out the next offer. The price box closes on a purchase and opens
 * again with the new price.
 */
#include "hub/CharacterHubSuperPowerInfoBox.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/startup/Services.h"
#include "game/effects/StarCollectVFX.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/actors/powers/SuperPower.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/content/ImageExtension.h"
#include "ui/BrackenUIButton.h"

namespace Lumo::UI::CharacterHub {
namespace {

/// The height of the value while no max label stands below it.
constexpr float kCentredY = 3;
// Shorter than the upgrade itself: the price box has closed after 0.3 seconds, before Refresh
// opens it again at 0.5.
constexpr float kPriceSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kUpgradeSeconds = 0.5f;
constexpr int kBurstStars = 20;

}  // namespace

void CharacterHubSuperPowerInfoBox::Setup(GameCharacter character, std::string powerupName,
                                          AssetPtr<SuperPower> superPowerData, Ref<StarCollectVFX> vfx) {
    // Done once only. A second pass would record positions and a size that have since been changed
    // as the original ones, and would add the button handler again.
    if (!_upgradeButton) GetComponents();
    _character = character;
    _powerupName = std::move(powerupName);
    _superPowerData = std::move(superPowerData);
    // The last hero's value may still be counting.
    Tween::KillAll(this);

    // Cleared first, so the last power's picture cannot linger if the new one takes time to
    // arrive.
    _powerIcon->Sprite = nullptr;
    ImageExtension::SetSprite(_powerIcon, _superPowerData->MenuPowerupIcon);
    ImageExtension::SetSprite(_currentIcon, _superPowerData->ValueIcon);
    ImageExtension::SetSprite(_targetIcon, _superPowerData->ValueIcon);
    // Starts closed, at zero width; CheckIfCanAffordUpgrade opens it to the recorded size.
    _upgradePriceBox->SetSizeDelta({0, _upgradePriceBoxSize.y});
    CentreValue();

    _vfx = vfx;
    // Runs before the offer is worked out, so a callback that calls ToggleButtonAvailability still
    // has a say in it.
    _setupComplete();
    SetBarAmounts();
}

void CharacterHubSuperPowerInfoBox::PurchaseUpgrade() {
    // Others switch the button on too, so its state proves nothing.
    const int level = Level();
    if (_upgrading || !HasUpgrade(level)) return;

    const auto stats = Services::ProfileStatsService();
    // Nothing has been changed yet at this point, so a refused purchase leaves level, wallet and
    // lock as they were.
    if (!stats->BankStats().CanPurchase(_currentPrice)) {
        Services::Sound()->SFXChannel->Play(Sounds::SndError1);
        EventFailedToBuyPowerup.Raise();
        return;
    }

    _upgrading = true;
    // The count starts from the old level's value, set here while the local level still matches
    // the display.
    TargetValueAmount = _superPowerData->SettingsPerLevel[level].SuperPowerValue;
    stats->CharacterStats().UpgradeStat(_character, _powerupName);
    stats->CharacterStats().LastUpdatedPowerup = _powerupName;
    stats->BankStats().Buy(_currentPrice);
    using Events = NightveilTrackingEvents;
    Services::Analytics()->TrackChracterEvent(
        Events::EVENT_POWERUP_UPGRADED,
        {{Events::PARAM_POWERUP_UPGRADED, _powerupName}, {Events::PARAM_POWERUP_LEVEL, std::to_string(Level())}});
    // The level is read again after UpgradeStat: going from level 1 to 2, the number counts from
    // entry 1 to entry 2.
    AnimateUpgrade(Level());
    CallAfter(kUpgradeSeconds, &CharacterHubSuperPowerInfoBox::Refresh);
}

// Reads the level afresh instead of keeping the one from the purchase, since Setup may have bound
// the box to another hero in the meantime.
void CharacterHubSuperPowerInfoBox::Refresh() {
    _upgrading = false;
    CheckIfUpgradeButtonCanBeDisplayed(Level());
}

void CharacterHubSuperPowerInfoBox::ToggleButtonAvailability(bool enabled) {
    _enableButton = enabled;
    // This may be called before the first Setup; the flag is kept, and GetComponents applies it to
    // the button.
    if (!_upgradeButton) return;
    enabled ? _upgradeButton->EnableInput() : _upgradeButton->DisableInput();
}

// Needs an earlier Setup, because the button is looked up there.
Vec3 CharacterHubSuperPowerInfoBox::UpgradeButtonPosition() const {
    return _upgradeButton->GetNode().Position();
}

void CharacterHubSuperPowerInfoBox::GetComponents() {
    _powerIcon = Find<Image>("IconHolder/Icon");
    _currentIcon = Find<Image>("IconHolder/Current/CurrentIcon");
    _targetHolder = Find("Target");
    _targetIcon = Find<Image>("Target/TargetIcon");
    _targetValue = Find<Text>("Target/TargetValue");
    _maxText = Find("Target/MaxText");
    _targetValueRectTransform = _targetValue->GetRectTransform();
    _targetIconRectTransform = _targetIcon->GetRectTransform();
    // The layout has the value and its icon where they belong beside the max label. Both are
    // recorded before CentreValue moves them, and the top level returns them there.
    _targetValueMaxPosition = _targetValueRectTransform->AnchoredPosition();
    _targetIconMaxPosition = _targetIconRectTransform->AnchoredPosition();

    _upgradeButton = GetInChildren<BrackenUIButton>();
    _upgradeButtonCanvasGroup = _upgradeButton->Get<CanvasGroup>();
    _upgradePriceBox = _upgradeButton->Find<RectTransform>("HolderImage");
    _upgradePriceBoxSize = _upgradePriceBox->SizeDelta();
    _buttonHolder = _upgradeButton->Find<CanvasGroup>("HolderImage/Holder");
    _priceText = _upgradeButton->Find<Text>("HolderImage/Holder/Price");
    _upgradeButton->AddButtonPressedHandler(this, &CharacterHubSuperPowerInfoBox::PurchaseUpgrade);
    if (!_enableButton) _upgradeButton->DisableInput();
}

// A stored stat below zero counts as level 0, so the result can serve as an index from the front
// of the list.
int CharacterHubSuperPowerInfoBox::Level() const {
    return std::max(Services::ProfileStatsService()->CharacterStats().PowerupLevel.GetStat(_character, _powerupName),
                    0);
}

// With five entries, levels 0 to 3 have an upgrade and level 4 has none. The signed size matters
// for an empty list: it gives -1 here, not a huge unsigned number.
bool CharacterHubSuperPowerInfoBox::HasUpgrade(int level) const {
    return level < std::ssize(_superPowerData->SettingsPerLevel) - 1;
}

void CharacterHubSuperPowerInfoBox::SetBarAmounts() {
    const int level = Level();
    const auto& levels = _superPowerData->SettingsPerLevel;
    // The format drops trailing zeros, so 5.0 shows as 5 while 2.5 stays 2.5. A stored level
    // beyond the list leaves the text alone.
    if (level < std::ssize(levels)) _targetValue->SetText(fmt::format("{:g}", levels[level].SuperPowerValue));
    CheckIfUpgradeButtonCanBeDisplayed(level);
}

void CharacterHubSuperPowerInfoBox::CheckIfUpgradeButtonCanBeDisplayed(int level) {
    const bool hasUpgrade = HasUpgrade(level);
    // Off while the offer changes; the end of the opening tween switches it on again.
    _upgradeButton->DisableInput();
    _upgradeButton->GetNode().SetActive(hasUpgrade);
    _targetHolder->SetActive(true);
    _maxText->SetActive(!hasUpgrade);
    if (!hasUpgrade) {
        Tween::AnchorMove(_targetValueRectTransform, _targetValueMaxPosition, kFadeSeconds).Eased(Ease::InOutQuad);
        Tween::AnchorMove(_targetIconRectTransform, _targetIconMaxPosition, kFadeSeconds).Eased(Ease::InOutQuad);
        return;
    }

    // An entry holds the price of reaching it, so a hero at level 1 is charged the price in entry
    // 2. HasUpgrade has already made sure that this entry exists.
    _currentPrice = _superPowerData->SettingsPerLevel[level + 1].Price;
    _priceText->SetText(std::to_string(_currentPrice));
    CentreValue();
    CheckIfCanAffordUpgrade();
}

void CharacterHubSuperPowerInfoBox::CheckIfCanAffordUpgrade() {
    // A closing or opening still under way would resize the same box at the same time.
    Tween::KillAll(_upgradePriceBox);
    const Tween opening =
        Tween::SizeDelta(_upgradePriceBox, _upgradePriceBoxSize, kPriceSeconds).Eased(Ease::InOutQuad);
    if (!_enableButton && Services::ProfileStatsService()->BankStats().CanPurchase(_currentPrice)) return;

    // The flag is read when the tween ends, as it may change during those 0.3 seconds. The price
    // is not checked here: a press without enough stars has to reach PurchaseUpgrade, which plays
    // the error sound and raises the event.
    opening.OnComplete(this, [this] {
        if (_enableButton) _upgradeButton->EnableInput();
    });
    FadeButton(1, kFadeSeconds);
}

void CharacterHubSuperPowerInfoBox::CentreValue() {
    _targetValueRectTransform->SetAnchoredPosition({_targetValueMaxPosition.x, kCentredY});
    _targetIconRectTransform->SetAnchoredPosition({_targetIconMaxPosition.x, kCentredY});
}

void CharacterHubSuperPowerInfoBox::AnimateUpgrade(int newLevel) {
    _vfx->Show(kBurstStars, GetNode().Position());
    Services::Sound()->SFXChannel->Play(Sounds::SndPowerupPickedUp);
    _upgradeButton->DisableInput();
    // The tween writes to the public field, and each step copies it into the text. Setup stops it
    // through the same owner, so it cannot overwrite the next hero's value.
    Tween::To(this, &TargetValueAmount, _superPowerData->SettingsPerLevel[newLevel].SuperPowerValue, kUpgradeSeconds)
        .OnUpdate(this, &CharacterHubSuperPowerInfoBox::UpdateTargetValueText);
    Tween::SizeDelta(_upgradePriceBox, {0, _upgradePriceBoxSize.y}, kPriceSeconds).Eased(Ease::InOutQuad);
    FadeButton(0, kPriceSeconds);
}

void CharacterHubSuperPowerInfoBox::FadeButton(float alpha, float seconds) {
    for (const auto& group : {_buttonHolder, _upgradeButtonCanvasGroup})
        Tween::Fade(group, alpha, seconds).Eased(Ease::InOutQuad);
}

void CharacterHubSuperPowerInfoBox::UpdateTargetValueText() {
    _targetValue->SetText(std::to_string(RoundToInt(TargetValueAmount)));
}

}  // namespace Lumo::UI::CharacterHub
