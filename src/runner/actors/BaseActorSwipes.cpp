/*
 * Turns a swipe into a move in two stages. First a slanted swipe is read against the obstacles
 * ahead and may become its neighbouring direction. Then the result is recorded with the engine and
 * acted on, so a replayed swipe enters at the second stage and is not read again. Swipes move the
 * actor only while it is Running, and a tutorial prompt accepts just the direction it asked for.
 */
#include "runner/actors/BaseActor.h"

#include "app/startup/Services.h"
#include "platform/physics/Physics.h"
#include "progression/difficulty/DifficultyService.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/engine/GameEngine.h"

using enum RunningCharacterInput::InputDirection;

namespace {

constexpr float kLookAhead = 6;
constexpr LayerMask kProbedLayers{1u << Layers::kDefault};
constexpr float kWideProbe = 1;
constexpr float kNarrowProbe = 0.5f;

/// How near the edge of its sector, in degrees, a swipe may be read as its neighbour.
float SwipeTolerance() {
    const GameDifficulty band = Services::DifficultyService()->BoundedDifficulty();
    return band == GameDifficulty::Easy ? 30 : band == GameDifficulty::Medium ? 25 : 20;
}

}  // namespace

void BaseActor::HandleInputMovementTriggered(InputDirection direction) {
    ReplayInputMovement(AdjustInputDirection(direction));
}

void BaseActor::ReplayInputMovement(InputDirection direction) {
    // Recorded before the state is looked at, so swipes that have no effect are recorded too.
    _engine->RecordInput(direction);
    if (_currentState == ActorState::Running) {
        Move(direction);
    } else if (_currentState == ActorState::TutorialPrompt && direction == _requriedDirection) {
        EventRequiredDirectionMatched.Raise();
        Animate(&RunningCharacterAnimator::Resume);
        // Running is set just for the call below, which would otherwise not move the actor.
        _currentState = ActorState::Running;
        HandleInputMovementTriggered(direction);
        // Replaces whatever state the move has set, such as ChangingLanes. The sideways easing
        // still goes on, as it does not depend on the state.
        _currentState = ActorState::Tutorial;
    }
}

void BaseActor::Move(InputDirection direction) {
    switch (direction) {
        case Up:
            if (!CharacterSettings->CanJump()) break;
            // A jump cuts a slide short, so the slide has to end before the state is tested for
            // being in the air.
            if (_currentVerticalState == VerticalState::Sliding) ExitSlide();
            if (_currentVerticalState == VerticalState::Jumping || _currentVerticalState == VerticalState::Falling)
                break;
            _currentVerticalState = VerticalState::Jumping;
            Jump();
            break;
        case Down:
            if (!CharacterSettings->CanSlide()) break;
            // Jumping and falling are not listed, so a downward swipe also works in mid-air.
            if (_currentVerticalState == VerticalState::Sliding || _currentVerticalState == VerticalState::MovingUp)
                break;
            _currentVerticalState = VerticalState::Sliding;
            Slide();
            break;
        case Left: MoveLeft(); break;
        case Right: MoveRight(); break;
        case None: break;
    }
}

BaseActor::InputDirection BaseActor::AdjustInputDirection(InputDirection direction) const {
    Log::Info("Adjusting input direction {}", EnumName(direction));
    constexpr float kMin = RunningCharacterInput::MIN_SWIPE_ANGLE;
    constexpr float kMax = RunningCharacterInput::MAX_SWIPE_ANGLE;
    const float angle = _input->LastInputAngle;
    const float tolerance = SwipeTolerance();
    // The side that a vertical swipe may turn to. Without a leftward part it is the right, also
    // when the horizontal direction is 0.
    const InputDirection leaning = _input->XDir < 0 ? Left : Right;

    switch (direction) {
        case Up: {
            const bool slanted = angle < kMin - tolerance || angle > kMax - tolerance;
            // The ray starts at jump height, so the swipe turns sideways only if a jump would
            // still meet an obstacle.
            return slanted && ObstacleAhead(Position() + kUp * CharacterSettings->CharacterJumpHeight()) ? leaning : Up;
        }
        case Down: {
            // If the sector ran from -135 to -45 with a tolerance of 20, a swipe at -60 would be
            // slanted and one at -90 would not.
            const bool slanted = angle > -kMin - tolerance || angle < -kMax + tolerance;
            const Vec3 beside =
                Position() + kRight * static_cast<float>(_input->XDir * _engine->GameSettings->TileSize());
            // Turns sideways only when the way ahead is blocked and the lane beside is clear,
            // otherwise the slide stands.
            return slanted && ObstacleAhead(GetNode().Position()) && !ObstacleAhead(beside) ? leaning : Down;
        }
        case Left: return AdjustSideSwipe(-1, angle > kMax - tolerance, angle < 0 && angle > -kMax - tolerance);
        case Right: return AdjustSideSwipe(1, angle > 0 && angle < kMin + tolerance, angle < -kMin + tolerance);
        default: return direction;
    }
}

BaseActor::InputDirection BaseActor::AdjustSideSwipe(int dir, bool leansUp, bool leansDown) const {
    const Vec3 center = Position() + _collisionCenter;
    const Vec3 beside = center + kRight * static_cast<float>(dir * _engine->GameSettings->TileSize());
    if (leansUp) {
        const Vec3 above = center + kUp * CharacterSettings->CharacterJumpHeight();
        // Becomes a jump only when the lane beside is blocked and the path at jump height is
        // clear. Otherwise the swipe stays sideways.
        if (ObstacleAhead(beside, dir < 0 ? kNarrowProbe : kWideProbe) && !ObstacleAhead(above, kWideProbe)) return Up;
    } else if (leansDown) {
        // Becomes a slide when the lane beside is blocked and the obstacle ahead stops the wide
        // box but not the thin ray at the actor's own position.
        if (ObstacleAhead(beside, kWideProbe) && !ObstacleAhead(Position()) && ObstacleAhead(center, kWideProbe))
            return Down;
    }
    return dir < 0 ? Left : Right;
}

bool BaseActor::ObstacleAhead(Vec3 origin) const {
    const std::optional<CastHit> hit = Physics::Raycast({origin, kForward}, kLookAhead, kProbedLayers);
    // Only the nearest hit is looked at, so an untagged collider in front hides an obstacle behind
    // it.
    return hit && hit->GetNode().Tag() == _engine->GameSettings->Obstacle();
}

bool BaseActor::ObstacleAhead(Vec3 center, float halfExtent) const {
    // Sweeps a cube that reaches the half extent to each side, so 1 covers a width of 2 and finds
    // obstacles that a single ray would miss.
    const std::optional<CastHit> hit =
        Physics::BoxCast({center, kForward}, Vec3(halfExtent), kLookAhead, kProbedLayers);
    return hit && hit->GetNode().Tag() == _engine->GameSettings->Obstacle();
}
