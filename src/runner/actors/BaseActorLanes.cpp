/*
 * Moves the actor between lanes by setting a target x, which UpdateLaneChange approaches a little
 * on each frame. A sideways swipe selects the neighbouring lane or, with an obstacle beside the
 * actor, starts a tween halfway there and back. Both leave the Running state, which holds off
 * further swipes until the move ends.
 */
#include "runner/actors/BaseActor.h"

#include "platform/physics/Physics.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/engine/GameEngine.h"

namespace {

/// Further aside than this, the actor is in an outer lane.
constexpr float kOuterLaneFrom = 1.5f;
constexpr float kCenteringSeconds = 0.1f;

auto MoveAnimation(int dir) {
    return dir < 0 ? &RunningCharacterAnimator::MoveLeft : &RunningCharacterAnimator::MoveRight;
}

}  // namespace

void BaseActor::MoveSideways(int dir) {
    const int lane = _currentLane + dir;
    // Multiplying by the direction makes the test one-sided: at x 2 a swipe right gives 2 and is
    // refused, while a swipe left gives -2 and goes on.
    if (GetNode().Position().x * dir > kOuterLaneFrom || lane < 0 || lane >= std::ssize(_lanes)) return;
    if (!CanMoveInDirection(dir)) return FailedToChangeLanes(_lanes[lane]);
    _currentState = ActorState::ChangingLanes;
    SelectLane(lane);
    Animate(MoveAnimation(dir));
}

void BaseActor::SelectLane(int lane) {
    _currentLane = lane;
    _xTarget = _lanes.at(lane);
    EventLaneChanged.Raise(_xTarget);
}

bool BaseActor::CanMoveInDirection(int dir) const {
    const Vec3 center = Position() + _collisionCenter + kRight * static_cast<float>(dir * _engine->GameSettings->TileSize());
    return std::ranges::none_of(Physics::OverlapBox(center, _collisionSize / 2.0f, SolidLayers()),
                                [&](const Ref<Collider>& collider) { return IsObstacleBeyond(*collider, center); });
}

void BaseActor::FailedToChangeLanes(float xTarget) {
    // The tween returns to where it began, so an actor still easing is first put exactly on its
    // lane.
    SetLocalX(_xTarget);
    _failedLaneChangeTween.Kill();
    _currentState = ActorState::FailedChangingLanes;
    // The turning point is midway between the lanes: from 0 towards 3 it is 1.5.
    _failedLaneChangeTween = Tween::LocalMoveX(this, (xTarget + _xTarget) / 2, CharacterSettings->CharacterFailedLaneChangeTime())
                                 .Loops(2, Loop::Yoyo)
                                 .OnComplete(this, &BaseActor::FailedLaneChangeComplete);
}

void BaseActor::FailedLaneChangeComplete() {
    // Another state may have been set during the tween, such as a tutorial prompt or a respawn,
    // and must not be overwritten.
    if (_currentState == ActorState::FailedChangingLanes) _currentState = ActorState::Running;
}

void BaseActor::UpdateLaneChange() {
    const float x = Approach(GetNode().LocalPosition().x, _xTarget, CharacterSettings->CharacterLaneChangeSpeed());
    SetLocalX(x);
    if (_currentState != ActorState::ChangingLanes) return;
    // Easing closes only part of the gap per frame and may never quite arrive, so a small
    // remainder counts as done.
    if (std::abs(std::abs(_xTarget) - std::abs(x)) >= CharacterSettings->MinDistanceToCompleteLaneChange()) return;
    _currentState = ActorState::Running;
    _input->ResetStartPoisition();
}

void BaseActor::MoveToCenter() {
    if (_currentLane == kCenterLane) return;
    // Only the sign matters, for the animation: lane 0 gives 1 and moves right, lane 2 gives -1
    // and moves left.
    const int dir = kCenterLane - _currentLane;
    SelectLane(kCenterLane);
    Animate(MoveAnimation(dir));
}

void BaseActor::AnimatedMoveToCenter() {
    Tween::LocalMoveX(this, _lanes.at(kCenterLane), kCenteringSeconds).Eased(Ease::InOutQuad);
    MoveToCenter();
}
