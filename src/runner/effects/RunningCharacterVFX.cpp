/*
 * Drives the runner's power-up glow, screen flash and impact effect. The glow and the flash are
 * numbers that tweens move and that are then written to global shader values; as these outlast the
 * runner, they are zeroed on disabling and destruction. A power's own effect loads asynchronously,
 * and a request counter decides whether it is still wanted on arrival. Setup comes first,
 * TriggerPowerupSFX and StopPowerupVFX bracket a power, and Hide and Show suspend its display in
 * between.
 */
#include "runner/effects/RunningCharacterVFX.h"

#include "app/startup/Services.h"
#include "app/util/GameObjectExtension.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ShaderValues.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/effects/DisableFromAnimation.h"
#include "runner/effects/powers/BaseCharacterVFX.h"
#include "services/content/AddressablesService.h"

namespace {

constexpr float kGlowSeconds = 0.5f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kReadyGlow = 0.5f;
constexpr float kStartFlashSeconds = 0.5f;
constexpr float kStartFlash = 0.5f;
constexpr float kImpactSecondsWithoutEffect = 1;

void WriteFlash(float amount) {
    ShaderValues::Global().SetFloat("_ScreenFlashAmount", amount);
}

void WriteBlend(float level) {
    ShaderValues::Global().SetFloat("_PowerupBlend", level);
}

void SetShown(const NodeRef& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// May be called again with a new animator: that is taken over each time, while the rest is done on
// the first call only. With a main camera, the impact effect moves below it and so stays in front
// of the lens.
void RunningCharacterVFX::Setup(const AssetPtr<CharacterData>&, Ref<RunningCharacterAnimator> characterAnimator) {
    _characterAnimator = characterAnimator;
    if (std::exchange(_isSetUp, true)) return;
    SetShown(BasePowerupVFX, false);
    SetShown(ImpactVFX, false);
    if (const Ref<Camera> camera = Camera::Main(); camera && ImpactVFX) {
        ImpactVFX->GetNode().SetParent(camera, Keep::Local);
        ImpactVFX->GetNode().SetLocalPosition(kForward);
    }
    ResetShaderGlobals();
}

// Resets the fields along with the shader values, or the next update would write the old levels
// back. It also lifts the block that HidePowerupVFX sets.
void RunningCharacterVFX::ResetShaderGlobals() {
    _powerupBlend = 0;
    _screenFlash = 0;
    _canUpdatePowerupVFX = true;
    WriteBlend(0);
    WriteFlash(0);
}

// Writes past WriteGlow, so the glow is zeroed even while the effects are hidden.
void RunningCharacterVFX::KillVFX() {
    _powerupTween.Kill();
    WriteBlend(0);
    WriteFlash(0);
}

void RunningCharacterVFX::OnDisable() {
    KillVFX();
}

void RunningCharacterVFX::OnDestroy() {
    KillVFX();
    // It hangs under the camera, where it would outlive the runner.
    if (ImpactVFX) ImpactVFX->GetNode().Destroy();
}

// Without a power, as in the boss's outro, only the base effect, the glow and the flash are shown.
void RunningCharacterVFX::TriggerPowerupSFX(const AssetPtr<SuperPower>& superPower) {
    Log::Info("Trigger Power up SFX");
    SetShown(BasePowerupVFX, true);
    if (superPower) {
        AnimateCharacter(*superPower);
        if (superPower->PowerupVFX) RunTask(SpawnPowerupVFX(superPower->PowerupVFX));
    }
    _powerupBlend = 0;
    UpdatePowerBlend();
    // A pulse loops forever, so it would go on fighting the new tween over _powerupBlend if it
    // weren't killed here.
    _powerupTween.Kill();
    _powerupTween = GlowTo(1, kGlowSeconds);
    ScreenFlash(kStartFlashSeconds, kStartFlash);
}

// The blend's name is remembered because StopPowerupVFX, which isn't told the power, has to set it
// back to 0.
void RunningCharacterVFX::AnimateCharacter(const SuperPower& superPower) {
    if (!_characterAnimator) return;
    if (!superPower.CharacterAnimationBool.empty()) {
        _lastUsedAnimationBool = superPower.CharacterAnimationBool;
        _characterAnimator->SetBlend(_lastUsedAnimationBool, superPower.CharacterSuperPowerBlend);
    }
    if (!superPower.CharacterAnimationTrigger.empty())
        _characterAnimator->SetTrigger(superPower.CharacterAnimationTrigger);
}

// The number is taken before the wait and compared after it. If power A takes 1 and power B takes
// 2 while A is loading, A arrives to find 1 against 2 and is destroyed. DismissEffect raises the
// counter too, so an effect that loads after its power has ended never appears.
Routine RunningCharacterVFX::SpawnPowerupVFX(AssetReference reference) {
    const int request = ++_effectRequest;
    VFXHolder->SetActive(true);
    const Ref<Node> effect = co_await Services::Addressables()->InstantiateFromReference(reference, {}, {}, VFXHolder);
    if (!effect) co_return;
    if (request != _effectRequest) co_return effect->Destroy();

    _vfxObject = effect;
    effect->SetLocalPosition(Vec3(0));
    // A teleport has moved the runner to the cut-scene's layer by now.
    GameObjectExtension::SetLayerRecursively(effect, VFXHolder->Layer());
    if (const Ref<BaseCharacterVFX> characterVFX = effect->Get<BaseCharacterVFX>()) characterVFX->Show();
}

// An effect with a BaseCharacterVFX is told to hide and isn't destroyed here; others go at once.
// The field is emptied first, so a second call finds nothing to dismiss.
void RunningCharacterVFX::DismissEffect() {
    ++_effectRequest;
    const Ref<Node> effect = std::exchange(_vfxObject, nullptr);
    if (!effect) return;
    if (const Ref<BaseCharacterVFX> characterVFX = effect->Get<BaseCharacterVFX>()) return characterVFX->Hide();
    effect->Destroy();
}

// With animate the glow eases down from its present level in half a second; without it, the level
// drops to 0 at once.
void RunningCharacterVFX::StopPowerupVFX(bool animate) {
    Log::Info("Stop VFX");
    if (_characterAnimator && !_lastUsedAnimationBool.empty()) _characterAnimator->SetBlend(_lastUsedAnimationBool, 0);
    DismissEffect();
    _powerupTween.Kill();
    SetShown(BasePowerupVFX, false);
    if (animate) {
        GlowTo(0, kGlowSeconds);
    } else {
        _powerupBlend = 0;
        UpdatePowerBlend();
    }
}

// The flare has a field of its own and leaves _powerupBlend alone. It ends on that level and not
// on 0: during a pulse at 0.4 it runs from 1 down to 0.4.
void RunningCharacterVFX::Boost(float time, float power) {
    ScreenFlash(time, power);
    _boostBlend = 1;
    Tween::To(this, &_boostBlend, _powerupBlend, time)
        .Eased(Ease::InOutQuad)
        .OnUpdate(this, &RunningCharacterVFX::UpdateBoostBlend);
}

void RunningCharacterVFX::PowerupReadyVFX() {
    Pulse(kReadyGlow);
}

void RunningCharacterVFX::WarnPowerupVFX() {
    Pulse(0);
}

// Swings between the level at the time of the call and the given one, 0.2 seconds each way. From a
// full glow, WarnPowerupVFX goes 1, 0, 1 and so on until _powerupTween is killed, so the tween
// must be kept.
void RunningCharacterVFX::Pulse(float level) {
    _powerupTween.Kill();
    _powerupTween = GlowTo(level, kPulseSeconds).Loops(Tween::kForever, Loop::Yoyo);
}

Tween RunningCharacterVFX::GlowTo(float level, float seconds) {
    return Tween::To(this, &_powerupBlend, level, seconds)
        .Eased(Ease::InOutQuad)
        .OnUpdate(this, &RunningCharacterVFX::UpdatePowerBlend);
}

// While the effects are hidden the tweens keep running and only their writes are dropped, so the
// glow's level stays current for ShowPowerupVFX.
void RunningCharacterVFX::WriteGlow(float level) const {
    if (_canUpdatePowerupVFX) WriteBlend(level);
}

void RunningCharacterVFX::ScreenFlash(float time, float power) {
    _screenFlash = power;
    UpdateScreenFlash();
    Tween::To(this, &_screenFlash, 0, time)
        .Eased(Ease::InOutQuad)
        .OnUpdate(this, &RunningCharacterVFX::UpdateScreenFlash);
}

void RunningCharacterVFX::UpdateScreenFlash() const {
    WriteFlash(_screenFlash);
}

// The block must be set as well as the 0 written, or a running glow tween would light the screen
// again at its next update.
void RunningCharacterVFX::HidePowerupVFX() {
    _canUpdatePowerupVFX = false;
    WriteBlend(0);
    SetShown(VFXHolder, false);
}

void RunningCharacterVFX::ShowPowerupVFX() {
    _canUpdatePowerupVFX = true;
    UpdatePowerBlend();
    SetShown(VFXHolder, true);
}

// If the effect has a DisableFromAnimation, impactComplete waits for its clip to send "Disable".
// With no effect, or one without that component, it runs after one second, so the caller hears
// back either way.
void RunningCharacterVFX::Impact(Callback<> impactComplete) {
    SetShown(ImpactVFX, true);
    const Ref<DisableFromAnimation> ending = ImpactVFX ? ImpactVFX->Get<DisableFromAnimation>() : nullptr;
    if (ending) return ending->RegisterAnimationComplete(std::move(impactComplete));
    CallAfter(kImpactSecondsWithoutEffect, [impactComplete] { impactComplete(); });
}

void RunningCharacterVFX::StopImpact() {
    SetShown(ImpactVFX, false);
}
