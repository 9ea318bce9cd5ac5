/*
 * Probes the space around the actor on each fixed update, first for obstacles, then ramps, then
 * pickups. A touched obstacle is ignored, destroyed through the engine, or reported by
 * EventHitObstacle. After a reported hit the actor is set back only if its state has become None
 * by then. That state, like Intro and Respawn, suspends the obstacle and pickup probes.
 */
#include "runner/actors/BaseActor.h"

#include "platform/physics/Physics.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/actors/pickups/Pickup.h"
#include "runner/effects/RunningCharacterVFX.h"
#include "runner/engine/GameEngine.h"

namespace {

/// How far before an obstacle the actor is left standing.
constexpr float kSetBack = 1;

}  // namespace

void BaseActor::FixedUpdateLoop() {
    CheckForOncomingCollisions();
    CheckForRampCollisions();
    CheckForPickupCollisions();
}

bool BaseActor::ProbesSuspended() const {
    return _currentState == ActorState::None || _currentState == ActorState::Intro ||
           _currentState == ActorState::Respawn;
}

bool BaseActor::IsObstacleBeyond(const Collider& collider, Vec3 point) const {
    const Node& node = collider.GetNode();
    // The dot product is positive only when the obstacle's origin lies ahead of the point, so one
    // that is level with it or already passed no longer counts.
    return node.Tag() == _engine->GameSettings->Obstacle() &&
           glm::dot(GetNode().Forward(), Normalized(node.Position() - point)) > 0;
}

void BaseActor::CheckForOncomingCollisions() {
    if (ProbesSuspended() || _currentVerticalState == VerticalState::MovingUp) return;
    const Vec3 center = Position() + _collisionCenter;
    CheckBoxForObstacles(center);
    // Obstacles are judged from the shifted centre here, so one whose origin the actor has just
    // slid past can still count.
    if (_currentVerticalState == VerticalState::Sliding) CheckBoxForObstacles(center - kForward);
}

void BaseActor::CheckBoxForObstacles(Vec3 center) {
    for (const Ref<Collider>& collider : Physics::OverlapBox(center, _collisionSize / 2.0f, SolidLayers())) {
        if (!collider || !IsObstacleBeyond(*collider, center) || !HitObstacle(collider->GetNode())) continue;
        // The engine lets a hit pass during a superpower.
        if (_currentState != ActorState::None) continue;
        const Bounds bounds = collider->WorldBounds();
        // Keeps the height, lines x up with the obstacle and stops short of its near face: a face
        // at z 20 leaves the actor at 19.
        GetNode().SetPosition({bounds.Center().x, GetNode().Position().y, bounds.Min.z - kSetBack});
    }
}

bool BaseActor::HitObstacle(Node& obstacle) {
    // Invincible settings leave the obstacle standing, while a hit that is survived further down
    // destroys it.
    if (CharacterSettings->IsInvincible()) return false;
    const int hitPoints = CharacterSettings->HitPoints();
    // The count goes up last, so hits during the grace period or with negative hit points are not
    // counted. With 2 hit points the first hit makes 1 and is survived, and the second makes 2 and
    // ends the run.
    if (hitPoints >= 0 && Time::RealNow() > _invincibilityGracePeriod && ++_health >= hitPoints) {
        EventHitObstacle.Raise();
        return true;
    }
    _engine->DestroyObstacle(obstacle, true);
    return false;
}

void BaseActor::ActorReactToHittingObstacle() {
    _vfx->Impact({this, &BaseActor::ImpactAnimationComplete});
    if (_animator) _animator->Impact({});
    FallToGround(false);
    // Otherwise the camera would still be crouching after a continue.
    ForceExitSlide();
    // Set after the fall and the slide exit, so that no state they leave behind outlasts the
    // impact.
    _currentState = ActorState::None;
    _currentVerticalState = VerticalState::None;
}

void BaseActor::ImpactAnimationComplete() {
    EventImpactComplete.Raise();
    _vfx->StopImpact();
}

void BaseActor::MakeInvincible() {
    _invincibilityGracePeriod = Time::RealNow() + CharacterSettings->InvincibilityGracePeriod();
}

void BaseActor::CheckForPickupCollisions() {
    if (ProbesSuspended()) return;
    CollectWithin(CharacterSettings->CollectionAreaSize(), true);
    CollectWithin(CharacterSettings->DefaultCollectionAreaSize(), false);
}

void BaseActor::CollectWithin(float diameter, bool stars) {
    static const LayerMask pickups = LayerMask::Of({"TrackPickup"});
    for (const Ref<Collider>& collider : Physics::OverlapSphere(Position(), diameter / 2, pickups)) {
        if (!collider || collider->GetNode().Tag() != _engine->GameSettings->Pickup()) continue;
        const Ref<Pickup> pickup = collider->Get<Pickup>();
        // Compares exact type names: plain Pickup objects belong to the star pass and derived
        // types to the other, so neither pass takes the other's.
        if (!pickup || pickup->Collected() || (pickup->GetTypeName() == TypeName<Pickup>()) != stars) continue;
        // A pickup may refuse to be collected, and then no event is raised.
        if (!pickup->Collect(GetNode().Position(), _engine->CurrentTime())) continue;
        Log::Info("Collected pickup! {}", pickup->GetNode().Name());
        ActorPickedupObject.Raise(pickup);
    }
}
