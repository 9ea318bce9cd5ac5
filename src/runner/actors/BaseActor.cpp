/*
 * Holds the actor's life cycle: attaching to an engine, handing over between kinds of actor,
 * tutorial and cutscene pauses, powerup effects and swapped settings. Setup or Clone must run
 * before UpdateLoop, since both go through Attach, which fetches the input and effects components
 * and fills the lanes. Each frame reads input first, then eases the actor sideways and vertically,
 * and last counts down the speed boost. The current state decides whether swipes and collision
 * probes have any effect.
 */
#include "runner/actors/BaseActor.h"

#include "app/util/VectorExtension.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/effects/RunningCharacterVFX.h"
#include "runner/engine/GameEngine.h"

namespace {

constexpr float kCutsceneCenteringSeconds = 0.3f;
constexpr float kPowerupFlashSeconds = 1;
constexpr float kPowerupFlashPower = 0.8f;
constexpr float kBoostFlashSeconds = 0.5f;
constexpr float kBoostFlashPower = 0.5f;
/// A superpower with these hit points earns a grace period when it ends.
constexpr int kUnhittable = -1;

}  // namespace

Vec3 BaseActor::Position() const {
    return VectorExtension::SetX(GetNode().Position(), _xTarget);
}

Ref<RunningCharacterAnimator> BaseActor::Animator() {
    // Looked up on first use, and again on each call while none is found. Animate reads the field
    // directly, so it does nothing until a lookup has succeeded.
    if (!_animator) _animator = GetInChildren<RunningCharacterAnimator>();
    return _animator;
}

float BaseActor::RunningSpeed() const {
    return CharacterSettings->RunSpeed();
}

void BaseActor::Attach(Ref<GameEngine> engine) {
    _engine = engine;
    _input = Get<RunningCharacterInput>();
    // An actor that was loaded ahead of its turn is set up twice.
    _input->EventMovementTriggered.RemoveOwnedBy(this);
    _input->EventMovementTriggered.Add(this, &BaseActor::HandleInputMovementTriggered);
    _vfx = Get<RunningCharacterVFX>();
    _vfx->Setup(_engine->CharacterData(), Animator());

    const IGameSettings& settings = *_engine->GameSettings;
    _currentLane = kCenterLane;
    // Emptied first, or a second setup would append another set of lanes.
    _lanes.clear();
    for (int lane = 0; lane < settings.Lanes(); ++lane) {
        _lanes.push_back(static_cast<float>(lane * settings.Lanes() - settings.TileSize()));
    }
    UseStandingBox();
}

void BaseActor::Setup(Ref<GameEngine> engine) {
    Attach(engine);
    _currentState = ActorState::Intro;
    Animate(&RunningCharacterAnimator::Idle);
}

void BaseActor::Clone(Ref<GameEngine> engine, BaseActor& previous) {
    // The previous actor is settled before its state is copied. The completion is called by hand
    // after the kill, turning FailedChangingLanes back into Running, so that the copied state does
    // not wait for a tween that is gone.
    previous.EndOverride();
    previous._failedLaneChangeTween.Kill();
    previous.FailedLaneChangeComplete();

    CharacterSettings = previous.CharacterSettings;
    Attach(engine);
    if (_animator && _animator->HasImpactCallback()) {
        // A callback left from an impact in progress would otherwise still report to the previous
        // actor.
        _animator->ChangeImpactCallback({this, &BaseActor::ImpactAnimationComplete});
    }

    // The copying has to follow Attach, which puts the lane back to the centre and the box to
    // standing.
    _currentState = previous._currentState;
    _currentVerticalState = previous._currentVerticalState;
    _currentLane = previous._currentLane;
    _xTarget = previous._xTarget;
    _yTarget = previous._yTarget;
    _gravity = previous._gravity;
    _hangTime = previous._hangTime;
    _slidingTime = previous._slidingTime;
    _isTouchingFloor = previous._isTouchingFloor;
    _wasTouchingFloorAboveGrounLevel = previous._wasTouchingFloorAboveGrounLevel;
    _health = previous._health;
    _invincibilityGracePeriod = previous._invincibilityGracePeriod;
    _speedBoostDuration = previous._speedBoostDuration;
    if (_currentVerticalState == VerticalState::Sliding) UseSlidingBox();
    GetNode().SetActive(true);
}

void BaseActor::UnregisterEvents() {
    Log::Info("Destroying base actor");
    if (_input) _input->EventMovementTriggered.RemoveOwnedBy(this);
}

void BaseActor::UpdateLoop() {
    _input->UpdateLoop();
    UpdateLaneChange();
    UpdateFalling();
    UpdateJumping();
    UpdateSliding();
    _speedBoostDuration -= Time::Delta();
    // The countdown runs on below zero, so the multiplier is set back to 1 on every frame without
    // a boost, also on settings that were swapped in meanwhile.
    if (_speedBoostDuration < 0) CharacterSettings->BoostSpeed(1);
}

void BaseActor::StartIntro() {
    Animate(&RunningCharacterAnimator::Run);
}

void BaseActor::LoadComplete() {
    Animate(&RunningCharacterAnimator::Run);
    _currentState = ActorState::Running;
}

void BaseActor::Respawn() {
    // This state suspends the obstacle and pickup probes and makes swipes ineffective until
    // RestartRun sets Running.
    _currentState = ActorState::Respawn;
    _currentVerticalState = VerticalState::None;
    // Selecting the lane also sets the target x, which the next line uses to place the actor.
    SelectLane(kCenterLane);
    GetNode().SetLocalPosition({_xTarget, 0, 0});
    _isTouchingFloor = true;
    _yTarget = 0;
    _hangTime = 0;
    // Counts the hits taken, not those left, so zero is full health.
    _health = 0;
    UseStandingBox();
    Animate(&RunningCharacterAnimator::Run);
}

void BaseActor::RestartRun() {
    LoadComplete();
    _isTouchingFloor = true;
}

void BaseActor::FinishTutorial() {
    if (_currentLane != kCenterLane) {
        SelectLane(kCenterLane);
        Animate(&RunningCharacterAnimator::MoveRight);
    }
    _currentState = ActorState::Running;
}

void BaseActor::WaitForSpecifcInput(InputDirection direction) {
    // Must come before the assignment, because pausing clears the required direction.
    PauseForTutorial();
    _requriedDirection = direction;
}

void BaseActor::PauseForTutorial() {
    _currentState = ActorState::TutorialPrompt;
    // No swipe answers the superpower's prompt, not even the one that an earlier prompt asked for.
    _requriedDirection = InputDirection::None;
    Animate(&RunningCharacterAnimator::Pause);
}

void BaseActor::ResumeForTutorial() {
    Animate(&RunningCharacterAnimator::Resume);
    _currentState = ActorState::Tutorial;
}

void BaseActor::StartCutscene(bool hidePowerup, Callback<> characterMoveComplete) {
    Tween::LocalMoveX(this, 0, kCutsceneCenteringSeconds)
        .Eased(Ease::InOutQuad)
        .OnComplete(std::move(characterMoveComplete));
    // Lane and target move to the centre along with the tween. Otherwise the lane easing in
    // UpdateLoop would keep pulling the actor back to its old lane.
    _currentLane = kCenterLane;
    _xTarget = 0;
    if (hidePowerup) _vfx->HidePowerupVFX();
    // Keeps swipes and collision probes without effect until EndCutscene.
    _currentState = ActorState::Intro;
}

void BaseActor::EndCutscene() {
    _vfx->ShowPowerupVFX();
    _currentState = ActorState::Running;
}

void BaseActor::StartPowerup(AssetPtr<SuperPower> superPower) {
    _vfx->TriggerPowerupSFX(superPower);
    EventPowerupStarted.Raise();
}

void BaseActor::StopPowerup() {
    _vfx->StopPowerupVFX(true);
    EventPowerupEnded.Raise();
}

void BaseActor::PowerupPickedUp() {
    _vfx->Boost(kPowerupFlashSeconds, kPowerupFlashPower);
}

void BaseActor::PowerupReady() {
    _vfx->PowerupReadyVFX();
}

void BaseActor::WarnPowerup() {
    _vfx->WarnPowerupVFX();
}

// Unlike StopPowerup, raises no event, so listeners are not told that a power has ended.
void BaseActor::ClearPowerupVFX() {
    _vfx->StopPowerupVFX(false);
}

void BaseActor::SpeedBoost(float multiplier, float duration) {
    CharacterSettings->BoostSpeed(multiplier);
    _vfx->Boost(kBoostFlashSeconds, kBoostFlashPower);
    // A new boost replaces the remaining time instead of adding to it: 5 seconds picked up with 2
    // left lasts 5, not 7.
    _speedBoostDuration = duration;
}

void BaseActor::OverwriteSettings(AssetPtr<::CharacterSettings> settings) {
    // Compares the exact type name, so settings of a more specific type stay in force and are not
    // overwritten.
    if (CharacterSettings->GetTypeInfo().Name != TypeName<::CharacterSettings>()) return;
    CharacterSettings = settings->Overwrite(CharacterSettings);
}

void BaseActor::UnloadSettings() {
    if (!CharacterSettings->IsOverwritten()) return;
    // The grace period has to start before the unload, because both the hit points and the length
    // of the period are read from the settings in force.
    if (CharacterSettings->HitPoints() == kUnhittable) MakeInvincible();
    Log::Info("_invincibilityGracePeriod {}", _invincibilityGracePeriod);
    CharacterSettings = CharacterSettings->Unload().As<::CharacterSettings>();
}

void BaseActor::Animate(void (RunningCharacterAnimator::*move)()) {
    if (_animator) std::invoke(move, *_animator);
}

void BaseActor::SetLocalX(float x) {
    GetNode().SetLocalPosition(VectorExtension::SetX(GetNode().LocalPosition(), x));
}

void BaseActor::SetLocalY(float y) {
    GetNode().SetLocalPosition(VectorExtension::SetY(GetNode().LocalPosition(), y));
}

float BaseActor::Approach(float from, float to, float timeConstant) {
    // With a time constant of 0.1 and a frame of 0.02 seconds, a fifth of the gap closes: from 0
    // towards 3 gives 0.6. A constant of zero or less jumps straight to the target, which also
    // avoids the division.
    return timeConstant > 0 ? Lerp(from, to, Time::Delta() / timeConstant) : to;
}

LayerMask BaseActor::SolidLayers() {
    // A layer keeps its number once named, so the mask is worked out once rather than in each probe.
    static const LayerMask solid = ~LayerMask::Of({"TrackTrigger"});
    return solid;
}
