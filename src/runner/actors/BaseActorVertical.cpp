/*
 * Moves the actor up and down as a small state machine. Jumps, flights and ramps set `_yTarget`
 * and a rising state, which UpdateJumping works off; in the other states UpdateFalling waits out
 * the hang time, then finds a floor or falls one step. `_gravity` is the distance to fall in a
 * frame and is held at 0 while rising. FallToGround tweens the height instead of stepping it.
 */
#include "runner/actors/BaseActor.h"

#include "platform/physics/Physics.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/Ramp.h"

using enum BaseActor::VerticalState;

namespace {

constexpr float kJumpTopWithin = 0.2f;
constexpr float kRampTopWithin = 0.1f;
constexpr float kRampOvershoot = 0.05f;

// Sinks a probe box slightly below the feet, so that a floor level with them overlaps it.
const Vec3 kUnderFeet{0, -0.02f, 0};
const Vec3 kFloorProbe{0.5f, 0.02f, 0.2f};
// Longer along z than the floor probe, so that a ramp is found before the actor stands on it.
const Vec3 kRampProbe{0.5f, 0.02f, 1};
const Vec3 kEdgeProbe{0.5f};

/// Off the end of a floor higher than this, the actor drops at once at `kEdgeDropStep`.
constexpr float kRaisedFloor = 3;
constexpr float kEdgeDropStep = 1;

constexpr float kGroundSearch = 15;
constexpr float kDropSeconds = 0.1f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kLandingSpeed = 10;

}  // namespace

void BaseActor::Jump() {
    if (!_isTouchingFloor) return;
    Log::Info("JUMP");
    // Otherwise the fall after a jump off a raised floor could pass for a run over its edge and
    // start at `kEdgeDropStep`.
    _wasTouchingFloorAboveGrounLevel = false;
    _gravity = 0;
    _isTouchingFloor = false;
    _yTarget = GetNode().LocalPosition().y + CharacterSettings->CharacterJumpHeight();
    _currentVerticalState = Jumping;
    Animate(&RunningCharacterAnimator::Jump);
    EventJumped.Raise();
}

void BaseActor::UpdateJumping() {
    const float y = GetNode().LocalPosition().y;
    if (_currentVerticalState == Flying) {
        SetLocalY(Approach(y, _yTarget, CharacterSettings->CharacterJumpToFlyingSpeed()));
    } else if (_currentVerticalState == Jumping) {
        const float risen = std::min(Approach(y, _yTarget, CharacterSettings->CharacterJumpSpeed()), _yTarget);
        SetLocalY(risen);
        // Refilled on each frame of the rise, so that the whole hang time is left when the fall
        // begins.
        _hangTime = CharacterSettings->CharacterHangTime();
        if (_yTarget - risen < kJumpTopWithin) _currentVerticalState = Falling;
    } else if (_currentVerticalState == MovingUp) {
        const float risen = Approach(y, _yTarget, CharacterSettings->CharacterJumpSpeed());
        SetLocalY(risen);
        // For a ramp that exits at 3 the target is 3.05, so the climb ends above 2.95 and
        // UpdateFalling takes over the height.
        if (_yTarget - risen < kRampTopWithin) _currentVerticalState = None;
    }
}

void BaseActor::UpdateFalling() {
    if (_currentVerticalState == Jumping || _currentVerticalState == Flying || _currentVerticalState == MovingUp) {
        _gravity = 0;
        return;
    }
    if (_hangTime > 0) {
        _hangTime -= Time::Delta();
        return;
    }

    float y = GetNode().LocalPosition().y;
    // With a floor underfoot FallOneStep is not called, so the fall step does not grow.
    if (ProbeFloor(y) || FallOneStep(y)) {
        _wasTouchingFloorAboveGrounLevel = y > kRaisedFloor;
        Land();
    } else if (y < 0) {
        // Height 0 ends the fall even where the ray hit nothing.
        y = 0;
        Land();
    } else {
        _isTouchingFloor = false;
    }
    SetLocalY(y);
}

// Reports a floor, and lifts `y` to its top if that is above the feet, so an actor that sank in a
// little is set back on it.
bool BaseActor::ProbeFloor(float& y) const {
    const Vec3 feet = GetNode().Position();
    bool onFloor = false;
    for (const Ref<Collider>& floor : Physics::OverlapBox(feet + kUnderFeet, kFloorProbe, SolidLayers())) {
        if (floor->GetNode().Tag() == _engine->GameSettings->Pickup()) continue;
        onFloor = true;
        if (const float top = floor->ClosestPoint(feet + kUp).y; y > 0 && top > feet.y) y = top;
    }
    return onFloor;
}

bool BaseActor::FallOneStep(float& y) {
    const Vec3 feet = GetNode().Position();
    // The flag dates from the last landing. After a landing at 4, with no floor below and nothing
    // ahead, the first step takes the actor to 3.
    if (_wasTouchingFloorAboveGrounLevel && _gravity < kEdgeDropStep &&
        Physics::OverlapBox(feet + kForward, kEdgeProbe, SolidLayers()).empty()) {
        _gravity = kEdgeDropStep;
    }
    // The ray is as long as the step, so a fast fall stops at a surface instead of passing through
    // it.
    const std::optional<CastHit> hit = Physics::Raycast({feet, -kUp}, _gravity, LayerMask::Everything());
    y = hit ? std::max(hit->Point.y, 0.0f) : y - _gravity;
    // Grown after the move: from 0, at a fall speed of 0.8 and 50 frames a second, the steps are
    // 0, 0.016, 0.032.
    _gravity += CharacterSettings->FallSpeed() * Time::Delta();
    return hit.has_value();
}

void BaseActor::Land() {
    // Tested before the flag is set, so that standing on a floor does not raise the event again
    // each frame.
    if (!_isTouchingFloor && _currentState != ActorState::Intro && _currentState != ActorState::Respawn) EventLanded.Raise();
    _isTouchingFloor = true;
    if (_currentVerticalState != Falling) return;
    Animate(&RunningCharacterAnimator::Fall);
    _currentVerticalState = None;
}

float BaseActor::GroundHeight() const {
    const std::optional<CastHit> hit = Physics::Raycast({GetNode().Position(), -kUp}, kGroundSearch, LayerMask::Everything());
    return hit ? std::max(hit->Point.y, 0.0f) : 0;
}

void BaseActor::FallToGround(bool force) {
    if ((_isTouchingFloor && !force) || _currentVerticalState == Flying) return;
    Log::Info("Falling to ground");
    _isTouchingFloor = true;
    Tween::LocalMoveY(this, GroundHeight(), kDropSeconds).Eased(Ease::InOutQuad);
}

// From 4 above ground at 1 the drop is 3 and takes 0.3 seconds. An actor already on the floor is
// tweened to its own height, so `landed` still comes after a short wait.
void BaseActor::FallToGround(Callback<> landed) {
    float height = GetNode().Position().y;
    float seconds = kSettleSeconds;
    if (!std::exchange(_isTouchingFloor, true)) {
        const float drop = height - GroundHeight();
        Log::Info("Distance to fall {}", drop);
        height -= drop;
        seconds = drop / kLandingSpeed;
    }
    Tween::LocalMoveY(this, height, seconds).Eased(Ease::InOutQuad).OnComplete(std::move(landed));
}

void BaseActor::Slide() {
    FallToGround(false);
    Animate(&RunningCharacterAnimator::Slide);
    EventSlide.Raise();
    _slidingTime = 0;
    UseSlidingBox();
}

void BaseActor::UpdateSliding() {
    if (_currentVerticalState != Sliding) return;
    _slidingTime += Time::Delta();
    if (_slidingTime <= CharacterSettings->CharacterSlideTime()) return;
    Animate(&RunningCharacterAnimator::ExitSlide);
    ExitSlide();
}

// Triggers no animation, because a ramp or a take-off shows its own; UpdateSliding triggers the
// exit animation itself.
void BaseActor::ExitSlide() {
    _currentVerticalState = None;
    EventExitSlide.Raise();
    // The small box stays a little longer, to forgive a slide that began too early.
    CancelCall(&BaseActor::UseStandingBox);
    CallAfter(CharacterSettings->ExitSlideBuffer(), &BaseActor::UseStandingBox);
}

// Restores the standing box at once; the delayed call from ExitSlide then only sets the same box
// again.
void BaseActor::ForceExitSlide() {
    if (_currentVerticalState == Sliding) ExitSlide();
    UseStandingBox();
}

void BaseActor::UseStandingBox() {
    _collisionSize = CharacterSettings->CollisionSize();
    _collisionCenter = CharacterSettings->CollisionCenter();
}

void BaseActor::UseSlidingBox() {
    // A call left from the previous slide would otherwise bring the large box back during this
    // one.
    CancelCall(&BaseActor::UseStandingBox);
    _collisionSize = CharacterSettings->SlideCollisionSize();
    _collisionCenter = CharacterSettings->SlideCollisionCenter();
}

void BaseActor::CheckForRampCollisions() {
    if (ProbesSuspended() || _currentVerticalState == MovingUp) return;
    for (const Ref<Collider>& collider : Physics::OverlapBox(Position() + kUnderFeet, kRampProbe, SolidLayers())) {
        if (collider->GetNode().Tag() != _engine->GameSettings->Ramp()) continue;
        _yTarget = collider->Get<Ramp>()->RampExitHeight + kRampOvershoot;
        // Has to come before the new state is set, since ExitSlide resets it to None.
        if (_currentVerticalState == Sliding) ExitSlide();
        _currentVerticalState = MovingUp;
        Animate(&RunningCharacterAnimator::Run);
        return;
    }
}

void BaseActor::TakeOff() {
    if (_currentVerticalState == Sliding) ExitSlide();
    _isTouchingFloor = false;
    _gravity = 0;
    // An absolute height, unlike a jump's target, which is added to the current height.
    _yTarget = CharacterSettings->CharacterFlyHeight();
    _currentVerticalState = Flying;
    Animate(&RunningCharacterAnimator::Jump);
}

void BaseActor::Fly() {
    TakeOff();
    EventFlyBegin.Raise();
}

void BaseActor::FlyVehicle() {
    TakeOff();
    EventFlyVehicleBegin.Raise();
}

void BaseActor::EndFlying() {
    // The fall step was held at 0 in flight, so the descent starts slowly, and Land plays the
    // landing animation for this state.
    _currentVerticalState = Falling;
    EventFlyEnd.Raise();
}
