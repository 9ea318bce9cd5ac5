/*
 * Takes one slider and one button through a cycle: the bar fills and collapses, the button fades
 * in and spins through icons, and a press spreads the bar again and drains it. The steps are
 * chained through tween completions, and a new phase calls StopMoving first so that an earlier
 * chain does not run on behind it. _targetPowerup carries the choice from the collapse to the
 * press. Setup has to come first, because it finds the parts that the phases move.
 */
#include "game/hud/PowerupBar.h"

#include "app/startup/Services.h"
#include "game/Smooth.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/engine/GameEngine.h"
#include "services/content/AddressablesService.h"
#include "services/content/CharacterData.h"
#include "ui/BrackenUIButton.h"

namespace {

const Vec2 kBarSize{268.5f, 25};
const Vec2 kCollapsedSize{0, 25};
const Vec2 kBarEnd{-112.4f, -4.6f};
constexpr float kFillSeconds = 0.3f;
constexpr float kMoveSeconds = 0.15f;
constexpr int kSpinSteps = 15;
constexpr float kSpinSlowing = 0.01f;

Tween SlideValue(Ref<Slider> slider, float to, float seconds) {
    return Tween::To(
        slider, [slider] { return slider->Value(); }, [slider](float now) { slider->SetValue(now); }, to, seconds);
}

}  // namespace

void PowerupBar::Setup(Ref<GameEngine> engine, std::vector<AssetPtr<SuperPower>> powers) {
    _engine = engine;
    _powers = std::move(powers);
    // Sized before the loads start, so that each callback can write to its own power's slot in
    // whatever order the icons arrive.
    _cachedPowerupSprites.resize(_powers.size());
    for (size_t i = 0; i < _powers.size(); ++i) {
        Services::Addressables()
            ->LoadAssetFromReference<Sprite>(_powers[i]->InGameSuperPowerIcon)
            .Then(this, [this, i](const AssetPtr<Sprite>& icon) { _cachedPowerupSprites[i] = icon; });
    }
    engine->EventPowerupEnded.Add(this, &PowerupBar::HandlePowerupEnded);

    _slider = Find<Slider>("Slider");
    _powerupButton = Find<BrackenUIButton>("PowerupButton");
    _powerupButtonImage = Find<Image>("PowerupButton/PowerupIcon");
    _defaultPowerupIcon = Find("PowerupButton/DefaultPowerupIcon");
    _powerupButtonSymbol = Find("PowerupButton/PowerSymbol");
    _powerSymbolCanvasGroup = Find<CanvasGroup>("PowerSymbol");
    _powerButtonCanvasGroup = Find<CanvasGroup>("PowerupButton");
    _powerupBarVFX = Find("Slider/VFX");
    _powerupButtonVFX = Find("PowerupButton/VFX");
    for (const NodeRef& part :
         std::initializer_list<NodeRef>{_powerupButton, _powerupButtonImage, _defaultPowerupIcon, _powerupBarVFX,
                                        _powerupButtonVFX, _slider, _powerSymbolCanvasGroup}) {
        part->SetActive(false);
    }
    _powerupButton->AddButtonPressedHandler(this, &PowerupBar::PowerupButtonPressed);
    _powerSymbolCanvasGroup->Alpha = 1;
    // The button starts transparent as well as inactive, so that the fade in ShowButton has
    // something to raise.
    _powerButtonCanvasGroup->Alpha = 0;
    _slider->SetValue(0);
    ApplyColours();
}

void PowerupBar::ApplyColours() {
    const CharacterData& hero = *_engine->CharacterData();
    for (const char* path : {"Slider/Background", "PowerSymbol/Fill", "PowerupButton/ButtonFill"}) {
        Find<Image>(path)->Tint = hero.PowerupDarkColor;
    }
    for (const char* path : {"Slider/BackgroundOutline", "Slider/Fill Area/Fill", "PowerSymbol/Icon",
                             "PowerupButton/ButtonOutline", "PowerupButton/PowerSymbol"}) {
        Find<Image>(path)->Tint = hero.PowerupLightColor;
    }
    _powerupButton->Get<Image>()->Tint = hero.PowerupGlowColor;
}

Vec3 PowerupBar::PowerupButtonPosition() const {
    // Where the button stands when it can be pressed; after an earlier power it still lies on the bar's end.
    return GetNode().Position();
}

void PowerupBar::SetValue(float value) {
    // Clamped first, so a value of 1.4 fills the bar and no more.
    Smooth(SlideValue(_slider, Clamp01(value), kFillSeconds));
    if (value >= 1 && !_powerupButton->GetNode().ActiveSelf()) _slider->GetNode().SetActive(false);
}

void PowerupBar::SetPowerupIcon(int powerIndex) {
    // An index outside the hero's powers is ignored. That also keeps kBossPower out of this path,
    // since -1 fails the first test.
    if (powerIndex >= 0 && powerIndex < std::ssize(_powers)) CollapseToButton(powerIndex);
}

void PowerupBar::SetDefaultPowerupIcon() {
    // The collapse hangs on the end of the fill, so a bar at 0.4 first runs up to 1 for 0.3
    // seconds.
    Smooth(SlideValue(_slider, 1, kFillSeconds)).OnComplete(this, [this] { CollapseToButton(kBossPower); });
}

void PowerupBar::CollapseToButton(int power) {
    // Has to come before SetValue and the width tween: it kills the tweens on the slider, and
    // would take the new ones with it.
    StopMoving();
    _targetPowerup = power;
    _defaultPowerupIcon->SetActive(false);
    SetValue(1);
    Smooth(Tween::SizeDelta(_slider, kCollapsedSize, kMoveSeconds)).OnComplete(this, &PowerupBar::ShowButton);
}

void PowerupBar::ShowButton() {
    _powerSymbolCanvasGroup->GetNode().SetActive(false);
    _powerupButtonImage->GetNode().SetActive(false);
    _powerupButtonSymbol->SetActive(true);
    _powerupButton->GetNode().SetActive(true);
    // Presses stay off during the fade; CycleIcons turns them on.
    _powerupButton->DisableInput();
    // An earlier press may have left the button at kBarEnd, so it is put back for the new power.
    _powerupButton->GetRectTransform().SetAnchoredPosition({});
    Smooth(Tween::Fade(_powerButtonCanvasGroup, 1, kMoveSeconds)).OnComplete(this, [this] {
        _cycleIconsRoutine = Run(CycleIcons());
    });
}

Routine PowerupBar::CycleIcons() {
    // kBossPower is -1, which would wrap to a huge size_t, so the boss spin starts at the first
    // icon instead.
    const size_t start = std::max(_targetPowerup, 0);
    _powerupButton->EnableInput();
    _powerupButtonSymbol->SetActive(false);
    // Sixteen icons, with waits that grow from 0.01 to 0.16 seconds and add up to 1.36, so the
    // spin slows down. The button can already be pressed; a press stops the spin and uses
    // _targetPowerup, not the icon that happens to be in view.
    for (int step = 0; step <= kSpinSteps; ++step) {
        ShowIcon(start + step);
        co_await Seconds(kSpinSlowing * static_cast<float>(step + 1));
    }
    // The spin need not end on the target. With 4 powers and a start of 1, the last step shows 16
    // % 4 = 0, so the target is set again here.
    ShowIcon(start);
    if (_targetPowerup == kBossPower) {
        _powerupButtonImage->GetNode().SetActive(false);
        _defaultPowerupIcon->SetActive(true);
    }
    _powerupButton->Pulse(/*repeat=*/true, 0);
    _powerupButtonVFX->SetActive(true);
}

void PowerupBar::ShowIcon(size_t index) {
    // Without this, a hero with no powers would lead to a modulo by zero below.
    if (_cachedPowerupSprites.empty()) return;
    _powerupButtonImage->Sprite = _cachedPowerupSprites[index % _cachedPowerupSprites.size()];
    _powerupButtonImage->GetNode().SetActive(static_cast<bool>(_powerupButtonImage->Sprite));
}

void PowerupBar::PowerupButtonPressed() {
    // A refused press changes nothing: the spin, the pulse and the offered power stay as they are.
    if (!_engine->CanUseSuperPower()) return;
    StopMoving();
    _defaultPowerupIcon->SetActive(false);
    EventPowerupPressed.Raise();
    // The boss power has no entry in _powers, so this branch has to return before the lookup
    // below, which would be indexed with -1.
    if (_targetPowerup == kBossPower) {
        _slider->GetNode().SetActive(false);
        _powerupButton->GetNode().SetActive(false);
        return;
    }
    _powerButtonCanvasGroup->Alpha = 1;
    ShowBar();
    _slider->SetValue(1);
    _powerupBarVFX->SetActive(true);
    const float duration =
        _powers[_targetPowerup]->GetCurrentSettings(_engine->CharacterData()->CharacterName).SuperPowerValue;
    // This only shows the time: with a duration of 8, half the bar is left after 4 seconds. The
    // bar is put away when the engine raises EventPowerupEnded, not when this tween reaches 0.
    SlideValue(_slider, 0, duration).Eased(Ease::Linear);
    SlideButtonOntoBar();
}

void PowerupBar::EnableBar() {
    StopMoving();
    ShowBar();
    _powerSymbolCanvasGroup->Alpha = 0;
    Smooth(Tween::Fade(_powerSymbolCanvasGroup, 1, kMoveSeconds));
    Smooth(Tween::SizeDelta(_slider, kBarSize, kMoveSeconds));
    SlideButtonOntoBar();
}

void PowerupBar::ShowBar() {
    _powerSymbolCanvasGroup->GetNode().SetActive(true);
    _slider->GetNode().SetActive(true);
}

void PowerupBar::SlideButtonOntoBar() {
    // The power's icon goes, and the symbol of the bar's end that the button comes to rest on takes its place, so that
    // the button never stands there as a bare disc.
    _powerupButtonImage->GetNode().SetActive(false);
    _powerupButtonSymbol->SetActive(true);
    // The bar widens only once the button has reached its end. The button then fades out over the
    // bar's own symbol, which ShowBar has already turned on.
    Smooth(Tween::AnchorMove(_powerupButton, kBarEnd, kMoveSeconds)).OnComplete(this, [this] {
        Smooth(Tween::SizeDelta(_slider, kBarSize, kMoveSeconds));
        FadeAway(_powerButtonCanvasGroup, kMoveSeconds);
    });
}

void PowerupBar::HandlePowerupEnded() {
    StopMoving();
    _slider->SetValue(0);
    _powerupBarVFX->SetActive(false);
    FadeAway(_powerButtonCanvasGroup, kMoveSeconds);
    // The nodes are switched off after the shrink, since switching them off at once would hide it.
    Smooth(Tween::SizeDelta(_slider, kCollapsedSize, kMoveSeconds)).OnComplete(this, [this] {
        _slider->GetNode().SetActive(false);
        _powerSymbolCanvasGroup->GetNode().SetActive(false);
    });
}

// Leaves the button deaf to presses; only CycleIcons turns input on again, so each phase that ends
// in an offer must get there. Value and width tweens both have the slider as their target, so one
// call ends both.
void PowerupBar::StopMoving() {
    _cycleIconsRoutine.Stop();
    _powerupButton->DisableInput();
    _powerupButtonVFX->SetActive(false);
    Tween::KillAll(_slider);
    Tween::KillAll(_powerupButton);
    Tween::KillAll(_powerButtonCanvasGroup);
}
