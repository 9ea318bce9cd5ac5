#pragma once

#include "app/Game.h"

class GameEngine;
class SuperPower;
namespace Brackenloft::UI {
class BrackenUIButton;
}
namespace platform {
class CanvasGroup;
class Image;
class Slider;
class Sprite;
}  // namespace platform

/// The superpower's corner of the HUD: a bar that fills, turns into a button when it is full, and drains while the
/// power lasts.
class PowerupBar : public Component {
public:
    Event<> EventPowerupPressed;

    void Setup(Ref<GameEngine> engine, std::vector<AssetPtr<SuperPower>> powers);
    void SetValue(float value);
    /// The bar is full, and offers that power of the hero.
    void SetPowerupIcon(int powerIndex);
    /// The bar is full, and offers the power that beats the boss.
    void SetDefaultPowerupIcon();
    /// Shows the bar, for a boss fight.
    void EnableBar();
    Vec3 PowerupButtonPosition() const;
    void HandlePowerupEnded();

private:
    static constexpr int kBossPower = -1;

    void ApplyColours();
    void CollapseToButton(int power);
    void ShowButton();
    Routine CycleIcons();
    void ShowIcon(size_t index);
    void PowerupButtonPressed();
    void ShowBar();
    void SlideButtonOntoBar();
    void StopMoving();

    Ref<GameEngine> _engine;
    std::vector<AssetPtr<SuperPower>> _powers;
    /// One for each power; empty until it has loaded.
    std::vector<AssetPtr<Sprite>> _cachedPowerupSprites;
    int _targetPowerup = 0;
    Ref<Slider> _slider;
    Ref<BrackenUIButton> _powerupButton;
    Ref<Image> _powerupButtonImage;
    Ref<Node> _defaultPowerupIcon;
    /// The bar's symbol on the button, shown whenever the button shows no power.
    Ref<Node> _powerupButtonSymbol;
    Ref<CanvasGroup> _powerSymbolCanvasGroup;
    Ref<CanvasGroup> _powerButtonCanvasGroup;
    Ref<Node> _powerupBarVFX;
    Ref<Node> _powerupButtonVFX;
    RoutineHandle _cycleIconsRoutine;

    PLATFORM_COMPONENT(PowerupBar, Component, ())
};
