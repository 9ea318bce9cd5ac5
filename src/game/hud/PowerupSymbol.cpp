/*
 * Grows the symbol at the pick-up, lets it hover, then moves and shrinks it towards the bar,
 * reporting the pick-up as that flight begins.
 */
#include "game/hud/PowerupSymbol.h"

#include "game/Smooth.h"
#include "game/hud/PowerupBar.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "runner/engine/GameEngine.h"
#include "services/content/CharacterData.h"

namespace {

constexpr float kFullScale = 2;
constexpr float kSeconds = 0.3f;
constexpr float kHoverSeconds = 0.5f;

}  // namespace

void PowerupSymbol::Setup(Ref<GameEngine> engine, Ref<PowerupBar> powerupBar) {
    _powerupBar = powerupBar;
    Find<Image>("PowerSymbol/Fill")->Tint = engine->CharacterData()->PowerupDarkColor;
    Find<Image>("PowerSymbol/Icon")->Tint = engine->CharacterData()->PowerupLightColor;
    engine->EventPowerupEnded.Add(this, [this] { ++_timesEmptied; });
}

void PowerupSymbol::ShowPowerupCollected(Vec3 position, Callback<> powerupCollected) {
    GetNode().SetLocalScale(Vec3(0));
    if (const Ref<Camera> camera = Camera::Main()) GetNode().SetPosition({Vec2(camera->WorldToScreenPoint(position)), 0});
    Smooth(Tween::Scale(this, kFullScale, kSeconds));
    Smooth(Tween::Move(this, _powerupBar->GetNode().Position(), kSeconds)).Delay(kHoverSeconds);
    // The count is copied at launch and compared when the shrink starts, half a second later. If
    // it was 2 at launch and is 3 now, a power has ended in between and the pick-up is not
    // reported to the emptied meter.
    Smooth(Tween::Scale(this, 0, kSeconds)).Delay(kHoverSeconds).OnStart(this, [this, powerupCollected, emptied = _timesEmptied] {
        if (emptied == _timesEmptied) powerupCollected();
    });
}
