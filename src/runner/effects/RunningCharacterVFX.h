#pragma once

#include "app/Game.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
}
class CharacterData;
class RunningCharacterAnimator;
class SuperPower;

/// The runner's effects: the glow of a power, screen flashes, the power's own look, and the bonk that ends a run.
class RunningCharacterVFX final : public Component {
public:
    /// Shown while any superpower runs.
    Ref<Animator> BasePowerupVFX;
    /// Its node carries a `DisableFromAnimation`.
    Ref<Animator> ImpactVFX;
    /// The parent of a superpower's own effect.
    Ref<Node> VFXHolder;

    /// When it is repeated, as when a power swaps the kind of actor, running effects go on.
    void Setup(const AssetPtr<CharacterData>& characterData, Ref<RunningCharacterAnimator> characterAnimator);

    /// Without a superpower there are only the base effect, the glow and the flash.
    void TriggerPowerupSFX(const AssetPtr<SuperPower>& superPower);
    void Boost(float time, float power);
    void PowerupReadyVFX();
    void WarnPowerupVFX();
    void StopPowerupVFX(bool animate);
    /// For cut-scenes: the glow goes on unseen.
    void HidePowerupVFX();
    void ShowPowerupVFX();

    /// Calls back when the effect has played.
    void Impact(Callback<> impactComplete);
    void StopImpact();

private:
    void OnDisable() override;
    void OnDestroy() override;

    void ResetShaderGlobals();
    void KillVFX();
    void AnimateCharacter(const SuperPower& superPower);
    Routine SpawnPowerupVFX(AssetReference reference);
    void DismissEffect();
    Tween GlowTo(float level, float seconds);
    void Pulse(float level);
    void ScreenFlash(float time, float power);
    void WriteGlow(float level) const;
    void UpdatePowerBlend() const { WriteGlow(_powerupBlend); }
    void UpdateBoostBlend() const { WriteGlow(_boostBlend); }
    void UpdateScreenFlash() const;

    Ref<RunningCharacterAnimator> _characterAnimator;
    bool _isSetUp = false;
    std::string _lastUsedAnimationBool;
    Ref<Node> _vfxObject;
    /// Counts starts and stops, so that an effect that arrives after its power has ended is known.
    int _effectRequest = 0;
    float _powerupBlend = 0;
    float _screenFlash = 0;
    float _boostBlend = 0;
    Tween _powerupTween;
    bool _canUpdatePowerupVFX = true;

    PLATFORM_COMPONENT(RunningCharacterVFX, Component, (BasePowerupVFX, ImpactVFX, VFXHolder))
};
