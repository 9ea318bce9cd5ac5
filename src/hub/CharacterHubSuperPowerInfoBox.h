#pragma once

#include "app/Game.h"
#include "services/content/GameCharacter.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace platform
namespace Brackenloft::UI {
class BrackenUIButton;
}
class StarCollectVFX;
class SuperPower;

namespace Lumo::UI::CharacterHub {

/// One superpower of the hero in the hub: how strong it is, and a button that buys its next level with stars.
class CharacterHubSuperPowerInfoBox : public Component {
public:
    using CharacterHubSuperPowerInfoBoxEvent = Event<>;

    CharacterHubSuperPowerInfoBoxEvent EventFailedToBuyPowerup;
    /// The value while it counts up after an upgrade.
    float TargetValueAmount = 0;

    void Setup(GameCharacter character, std::string powerupName, AssetPtr<SuperPower> superPowerData,
               Ref<StarCollectVFX> vfx);
    void PurchaseUpgrade();
    void Refresh();
    void ToggleButtonAvailability(bool enabled);
    /// Runs during every set-up from now on.
    void OnSetupComplete(Callback<> callback) { _setupComplete = std::move(callback); }
    Vec3 UpgradeButtonPosition() const;

private:
    void GetComponents();
    int Level() const;
    bool HasUpgrade(int level) const;
    void SetBarAmounts();
    void CheckIfUpgradeButtonCanBeDisplayed(int level);
    void CheckIfCanAffordUpgrade();
    void CentreValue();
    void AnimateUpgrade(int newLevel);
    void FadeButton(float alpha, float seconds);
    void UpdateTargetValueText();

    GameCharacter _character = GameCharacter::None;
    std::string _powerupName;
    AssetPtr<SuperPower> _superPowerData;
    Ref<Image> _powerIcon;
    Ref<Image> _currentIcon;
    Ref<Image> _targetIcon;
    Ref<Text> _targetValue;
    Ref<BrackenUIButton> _upgradeButton;
    Ref<Text> _priceText;
    int _currentPrice = 0;
    bool _enableButton = true;
    /// From a purchase until the next level is on offer.
    bool _upgrading = false;
    Callback<> _setupComplete;
    Ref<StarCollectVFX> _vfx;
    Ref<CanvasGroup> _buttonHolder;
    Ref<CanvasGroup> _upgradeButtonCanvasGroup;
    Ref<Node> _targetHolder;
    Ref<RectTransform> _upgradePriceBox;
    Vec2 _upgradePriceBoxSize;
    Ref<Node> _maxText;
    Ref<RectTransform> _targetValueRectTransform;
    Ref<RectTransform> _targetIconRectTransform;
    Vec2 _targetValueMaxPosition;
    Vec2 _targetIconMaxPosition;

    PLATFORM_COMPONENT(CharacterHubSuperPowerInfoBox, Component, ())
};

}  // namespace Lumo::UI::CharacterHub
