#pragma once

#include "platform/tween/Tween.h"
#include "runner/actors/RunningCharacterInput.h"

class CharacterSettings;
class GameEngine;
class Pickup;
class RunningCharacterAnimator;
class RunningCharacterVFX;
class SuperPower;

/// What the player steers: it turns swipes into moves and probes the track around it. The run engine steps it.
class BaseActor : public Component {
public:
    enum class ActorState {
        None,
        Intro,
        Tutorial,
        TutorialPrompt,
        RestartRunning,
        Running,
        Falling,
        ChangingLanes,
        FailedChangingLanes,
        Respawn,
    };
    enum class VerticalState { None, Jumping, Falling, Flying, Sliding, MovingUp };

    using InputDirection = RunningCharacterInput::InputDirection;
    using ActorEvent = Event<>;
    using ActorFloatEvent = Event<float>;
    using ActorPickupEvent = Event<Ref<Pickup>>;

    /// The x of the new lane.
    ActorFloatEvent EventLaneChanged;
    ActorEvent EventHitObstacle;
    ActorEvent EventFlyBegin;
    ActorEvent EventTeleportBegin;
    ActorEvent EventFlyEnd;
    ActorEvent EventFlyVehicleBegin;
    ActorEvent EventImpactComplete;
    ActorEvent EventRequiredDirectionMatched;
    ActorEvent EventJumped;
    ActorEvent EventLanded;
    ActorEvent EventSlide;
    ActorEvent EventExitSlide;
    ActorEvent EventPowerupStarted;
    ActorEvent EventPowerupEnded;
    ActorEvent EventCharacterCheer;
    ActorPickupEvent ActorPickedupObject;

    /// The settings in force: its own, or a superpower's in front of them.
    AssetPtr<::CharacterSettings> CharacterSettings;

    /// Where every probe is centred: the lane it is heading for, at its present height.
    Vec3 Position() const;
    ActorState CurrentState() const { return _currentState; }
    VerticalState CurrentVerticalState() const { return _currentVerticalState; }
    /// The height that a jump, a ramp or a flight is taking it to.
    float TargetHeight() const { return _yTarget; }
    /// The swipe that a tutorial prompt waits for.
    InputDirection RequiredDirection() const { return _requriedDirection; }
    /// Empty if it has none.
    Ref<RunningCharacterAnimator> Animator();
    Ref<RunningCharacterVFX> VFX() const { return _vfx; }
    float RunningSpeed() const;

    virtual void Setup(Ref<GameEngine> engine);
    /// Takes over from another kind of actor on the same node.
    virtual void Clone(Ref<GameEngine> engine, BaseActor& previous);
    /// Where a superpower's kind of actor starts and ends what it adds.
    virtual void BeginOverride() {}
    virtual void EndOverride() {}
    virtual void UpdateLoop();
    void FixedUpdateLoop();
    void UnregisterEvents();

    void StartIntro();
    void IntroComplete() { _currentState = ActorState::Running; }
    void LoadComplete();
    virtual void Respawn();
    void RestartRun();

    void StartTutorial() { _currentState = ActorState::Tutorial; }
    void FinishTutorial();
    void WaitForSpecifcInput(InputDirection direction);
    void PauseForTutorial();
    void ResumeForTutorial();

    void StartCutscene(bool hidePowerup, Callback<> characterMoveComplete = {});
    /// Shows the power's glow again and goes back to running.
    void EndCutscene();
    void CharacterCheer() { EventCharacterCheer.Raise(); }

    void StartPowerup(AssetPtr<SuperPower> superPower);
    void StopPowerup();
    void PowerupPickedUp();
    void PowerupReady();
    void WarnPowerup();
    void ClearPowerupVFX();
    void SpeedBoost(float multiplier, float duration);
    void OverwriteSettings(AssetPtr<::CharacterSettings> settings);
    void UnloadSettings();

    void HandleInputMovementTriggered(InputDirection direction);
    /// Acts on a swipe as it was recorded, already read against the track ahead.
    void ReplayInputMovement(InputDirection direction);
    void MoveToCenter();
    void AnimatedMoveToCenter();

    void ForceExitSlide();
    void FallToGround(bool force);
    void FallToGround(Callback<> landed);

    void ActorReactToHittingObstacle();
    void ImpactAnimationComplete();
    /// Starts a grace period, in which obstacles are smashed.
    void MakeInvincible();

protected:
    virtual void Jump();
    virtual void Fly();
    virtual void FlyVehicle();
    virtual void EndFlying();
    virtual void Teleport() { EventTeleportBegin.Raise(); }
    virtual void UpdateJumping();
    virtual void UpdateFalling();
    virtual void Slide();
    /// True if the touch ends the run.
    virtual bool HitObstacle(Node& obstacle);

    Ref<GameEngine> _engine;
    Ref<RunningCharacterAnimator> _animator;
    Vec3 _collisionSize;
    Vec3 _collisionCenter;

private:
    static constexpr int kCenterLane = 1;

    // BaseActor.cpp
    void Attach(Ref<GameEngine> engine);
    void Animate(void (RunningCharacterAnimator::*move)());
    void SetLocalX(float x);
    void SetLocalY(float y);
    /// One frame of an ease whose remaining gap shrinks with the given time constant.
    static float Approach(float from, float to, float timeConstant);
    static LayerMask SolidLayers();

    // BaseActorLanes.cpp
    void MoveLeft() { MoveSideways(-1); }
    void MoveRight() { MoveSideways(1); }
    void MoveSideways(int dir);
    void SelectLane(int lane);
    bool CanMoveInDirection(int dir) const;
    void FailedToChangeLanes(float xTarget);
    void FailedLaneChangeComplete();
    void UpdateLaneChange();

    // BaseActorSwipes.cpp
    void Move(InputDirection direction);
    InputDirection AdjustInputDirection(InputDirection direction) const;
    InputDirection AdjustSideSwipe(int dir, bool leansUp, bool leansDown) const;
    bool ObstacleAhead(Vec3 origin) const;
    bool ObstacleAhead(Vec3 center, float halfExtent) const;

    // BaseActorVertical.cpp
    void TakeOff();
    /// These two change `y`, and say whether it is on a floor.
    bool ProbeFloor(float& y) const;
    bool FallOneStep(float& y);
    void Land();
    float GroundHeight() const;
    void UpdateSliding();
    void ExitSlide();
    void UseStandingBox();
    void UseSlidingBox();
    void CheckForRampCollisions();

    // BaseActorCollisions.cpp
    bool IsObstacleBeyond(const Collider& collider, Vec3 point) const;
    void CheckForOncomingCollisions();
    void CheckBoxForObstacles(Vec3 center);
    void CheckForPickupCollisions();
    void CollectWithin(float diameter, bool stars);
    bool ProbesSuspended() const;

    Ref<RunningCharacterInput> _input;
    Ref<RunningCharacterVFX> _vfx;
    ActorState _currentState = ActorState::None;
    VerticalState _currentVerticalState = VerticalState::None;
    InputDirection _requriedDirection = InputDirection::None;

    /// The x of each lane, leftmost first.
    std::vector<float> _lanes;
    int _currentLane = kCenterLane;
    float _xTarget = 0;
    Tween _failedLaneChangeTween;

    float _yTarget = 0;
    /// The downward step per frame.
    float _gravity = 0;
    float _hangTime = 0;
    float _slidingTime = 0;
    bool _isTouchingFloor = true;
    bool _wasTouchingFloorAboveGrounLevel = false;

    int _health = 0;
    /// The real time until which hits are not counted.
    double _invincibilityGracePeriod = 0;
    float _speedBoostDuration = 0;

    PLATFORM_COMPONENT(BaseActor, Component, (CharacterSettings))
};
