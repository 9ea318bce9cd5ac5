/*
 * Copies the colliders near the runner and its movement settings into a `Course`, then moves a
 * `RunnerModel` over that copy without asking the engine again. Each `Step` settles the height,
 * gathers prizes, moves ahead by one frame and then meets the solids, so a crash is judged where
 * the frame ends. `Make` comes between steps: it shifts the lane at once, but a jump or slide only
 * sets the state that the next `Step` plays out.
 */
#include "playtest/RunnerModel.h"

#include "platform/physics/Collider.h"
#include "playtest/Session.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/pickups/LocationPickup.h"
#include "runner/actors/pickups/PowerupPickup.h"
#include "runner/actors/pickups/VehiclePickup.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/Ramp.h"
#include "runner/track/TrackManager.h"

namespace playtest {
namespace {

constexpr float kLaneWidth = 3;
constexpr float kBehind = 2;
constexpr float kReach = 1.3f;
constexpr float kFootLength = 0.2f;
constexpr float kRampReach = 1;
constexpr float kJumpTopWithin = 0.2f;
constexpr float kRampTopWithin = 0.05f;
/// Nobody times a move to the frame, so passing nearer than this to an obstacle costs something.
constexpr float kMargin = 1.2f;

constexpr float kStarWorth = 1;
constexpr float kPowerupWorth = 15;
constexpr float kSectionWorth = 40;
constexpr float kMoveCost = 0.4f;
constexpr float kCloseShaveCost = 4;

float WorthOf(const Ref<Pickup>& pickup) {
    if (pickup.As<VehiclePickup>() || pickup.As<LocationPickup>()) return kSectionWorth;
    return pickup.As<PowerupPickup>() ? kPowerupWorth : kStarWorth;
}

// Half a unit to each side of the lane's middle counts. A box from 0.5 to 2.5 is in neither the
// lane at 0 nor the one at 3, since touching an edge is not enough.
bool InLane(const Bounds& box, float x) {
    return box.Min.x < x + 0.5f && box.Max.x > x - 0.5f;
}

}  // namespace

Course::Course(const GameEngine& engine, float sight) {
    for (const Ref<Collider>& collider : engine.Track()->GetAllInChildren<Collider>()) {
        const Bounds box = collider->WorldBounds();
        if (!collider->Enabled() || box.Min.z > sight || box.Max.z < -kBehind || box.Max.y <= 0) continue;
        const Node& node = collider->GetNode();
        if (const Ref<Pickup> pickup = node.Get<Pickup>()) {
            Prizes.push_back({node.Position(), WorthOf(pickup)});
        } else if (node.Layer() == Layers::kDefault) {
            const Ref<Ramp> ramp = node.Get<Ramp>();
            Solids.push_back({box, node.Position().z, node.Tag() == engine.GameSettings->Obstacle(), ramp ? ramp->RampExitHeight : 0});
        }
    }

    const CharacterSettings& settings = *engine.Actor()->CharacterSettings;
    constexpr float kFrame = Session::kFrameSeconds;
    CanJump = settings.CanJump();
    CanSlide = settings.CanSlide();
    Speed = settings.RunSpeed() * kFrame;
    // The share of the remaining height gained in a frame. The cap of 1 keeps a very short jump
    // time from lifting the runner past its target.
    Rise = std::min(kFrame / settings.CharacterJumpSpeed(), 1.0f);
    FallGrowth = settings.FallSpeed() * kFrame;
    JumpHeight = settings.CharacterJumpHeight();
    HangFrames = RoundToInt(settings.CharacterHangTime() / kFrame);
    SlideFrames = RoundToInt(settings.CharacterSlideTime() / kFrame);
    StandingBox = Bounds::Around(settings.CollisionCenter(), settings.CollisionSize());
    SlidingBox = Bounds::Around(settings.SlideCollisionCenter(), settings.SlideCollisionSize());
    // A slide is tested a second time, one unit further back.
    SlidingBox.Min.z -= 1;
}

void RunnerModel::Enter(Vertical state) {
    State = state;
    Frames = 0;
}

// The cost is taken and X may already have changed when this returns false, so a refused runner
// should be dropped, not stepped on. A jump may cut a slide short, but a slide starts only from
// plain running.
bool RunnerModel::Make(Move move, const Course& course) {
    Score -= kMoveCost;
    if (move == Move::Up) {
        if (!course.CanJump || FallStep > 0 || (State != Vertical::None && State != Vertical::Sliding)) return false;
        TargetY = Y + course.JumpHeight;
        Enter(Vertical::Jumping);
    } else if (move == Move::Down) {
        if (!course.CanSlide || FallStep > 0 || State != Vertical::None) return false;
        Enter(Vertical::Sliding);
    } else {
        X += move == Move::Left ? -kLaneWidth : kLaneWidth;
    }
    // Lanes lie at -3, 0 and 3, so a step left from -3 gives -6 and is refused.
    return std::abs(X) <= kLaneWidth;
}

void RunnerModel::Step(const Course& course) {
    MoveVertically(course);
    for (const Course::Prize& prize : course.Prizes) {
        const Vec3& at = prize.Position;
        // The window is one frame's travel long and open at its near end, so a prize falls into
        // one frame only. At Z 2 and speed 0.5 it covers 3.3 to 3.8, and the next frame goes on
        // from 3.8.
        const bool reached = at.z > Z + kReach && at.z <= Z + kReach + course.Speed;
        if (reached && std::abs(at.x - X) < kReach && std::abs(at.y - Y) < kReach) Score += prize.Worth;
    }
    Z += course.Speed;
    MeetSolids(course);
}

void RunnerModel::MeetSolids(const Course& course) {
    // On the way up a ramp nothing is hit and no close shave is charged.
    if (State == Vertical::MovingUp) return;
    const Bounds& body = State == Vertical::Sliding ? course.SlidingBox : course.StandingBox;
    for (const Course::Solid& solid : course.Solids) {
        const Bounds& box = solid.Box;
        if (!InLane(box, X)) continue;
        // A ramp is taken before its box can count as an obstacle, and it ends the check of the
        // other solids for this frame. One whose top is below the feet is passed over.
        if (solid.RampHeight > 0 && box.Min.z <= Z + kRampReach && box.Max.z >= Z - kRampReach && box.Max.y >= Y) {
            TargetY = solid.RampHeight;
            return Enter(Vertical::MovingUp);
        }
        if (!solid.IsObstacle || box.Min.y > Y + body.Max.y || box.Max.y < Y + body.Min.y) continue;
        // The free distance along the track, before or behind the obstacle, and negative where the
        // two overlap. The cost below is charged for each frame within the margin, so a long
        // obstacle close by costs more than a short one.
        const float gap = std::max(box.Min.z - (Z + body.Max.z), Z + body.Min.z - box.Max.z);
        if (gap < kMargin) Score -= kCloseShaveCost;
        if (gap <= 0 && solid.PivotZ > Z + body.Min.z) Crashed = true;
    }
}

void RunnerModel::MoveVertically(const Course& course) {
    ++Frames;
    if (State == Vertical::Flying || (State == Vertical::Falling && Frames <= course.HangFrames)) return;
    if (State == Vertical::Jumping || State == Vertical::MovingUp) {
        FallStep = 0;
        // Gains a fixed share of what is left, so the steps shrink and the top counts as reached a
        // little early. With a target of 2 and a share of 0.5, Y goes 1, 1.5, 1.75, 1.875, and the
        // last is within 0.2, so the fall begins.
        Y += (TargetY - Y) * course.Rise;
        if (State == Vertical::Jumping && TargetY - Y < kJumpTopWithin) Enter(Vertical::Falling);
        if (State == Vertical::MovingUp && TargetY - Y < kRampTopWithin) Enter(Vertical::None);
        return;
    }
    if (State == Vertical::Sliding && Frames > course.SlideFrames) Enter(Vertical::None);

    float floor = 0;
    for (const Course::Solid& solid : course.Solids) {
        const Bounds& box = solid.Box;
        if (box.Min.z > Z + kFootLength || box.Max.z < Z - kFootLength || !InLane(box, X)) continue;
        // A top up to 0.2 above the feet carries the runner; a higher one is no floor.
        if (box.Max.y <= Y + kJumpTopWithin) floor = std::max(floor, box.Max.y);
    }
    // Drops by the step of the frame before, then lengthens it. On the floor it is set back to 0
    // below, so above 0 it means that the runner is in the air, which `Make` relies on.
    Y -= FallStep;
    FallStep += course.FallGrowth;
    if (Y > floor) return;
    Y = floor;
    FallStep = 0;
    if (State == Vertical::Falling) Enter(Vertical::None);
}

}  // namespace playtest
