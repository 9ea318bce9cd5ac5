#pragma once

#include "app/Game.h"

class GameEngine;
class PowerupBar;

/// The little symbol that flies from a collected power-up to the power bar.
class PowerupSymbol : public Component {
public:
    void Setup(Ref<GameEngine> engine, Ref<PowerupBar> powerupBar);
    /// From a point of the world. `powerupCollected` is called in mid-flight, unless the meter was emptied meanwhile.
    void ShowPowerupCollected(Vec3 position, Callback<> powerupCollected);

private:
    void OnCreate() override { GetNode().SetLocalScale(Vec3(0)); }

    Ref<PowerupBar> _powerupBar;
    int _timesEmptied = 0;

    PLATFORM_COMPONENT(PowerupSymbol, Component, ())
};
