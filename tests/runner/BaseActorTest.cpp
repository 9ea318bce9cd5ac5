/*
 * Drives the hero through real stretches of track and checks lane, height and state after timed
 * waits. Swipes go through scripted play or a raw drag, while direct calls to the actor serve
 * where the state must be read before any time passes. The actor's x is already the target lane
 * when a change begins; the place catches up later. Waits are tuned to a speed of 9 units a
 * second.
 */
#include "platform/physics/BoxCollider.h"
#include "runner/RunFixture.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/track/Ramp.h"

namespace {

using enum RunningCharacterInput::InputDirection;
using ActorState = BaseActor::ActorState;

class BaseActorTest : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
};

TEST_F(BaseActorTest, ChangesLanesButNotOffTheTrackOrIntoAWall) {
    Play("swipe left");
    EXPECT_EQ(Actor().Position().x, -3);
    Play("swipe right\nwait 0.5\nswipe left\nwait 0.5");
    EXPECT_NEAR(Place().x, -3, 0.05f) << "one swipe came during the change, and one led off the track";

    AddObstacle(0, 0.5f, 0, 4);
    // The wall stands beside the hero in the middle lane, so the change fails at once and he
    // bounces back to -3.
    Actor().HandleInputMovementTriggered(Right);
    EXPECT_EQ(Actor().CurrentState(), ActorState::FailedChangingLanes);
    _session.Wait(0.5f);
    EXPECT_EQ(Actor().CurrentState(), ActorState::Running);
    EXPECT_NEAR(Place().x, -3, 0.05f);
}

TEST_F(BaseActorTest, JumpsHurdlesSlidesUnderBarsAndStandsUpAgain) {
    AddObstacle(0, 5, 0, 1.4f);
    Play("swipe up\nwait 0.2");
    EXPECT_NEAR(Place().y, 2.32f, 0.02f);
    Play("wait 1");
    EXPECT_EQ(Place().y, 0);

    AddObstacle(0, 4, 1, 4);
    Play("swipe down\nwait 0.6");
    EXPECT_EQ(_engine->CurrentState(), State::Running);

    // Out of the slide by a jump: the next bar must stop the upright hero.
    Play("swipe up\nwait 1.3");
    // The same bar that a slide passes under. At speed 9 the wait covers 5.4 units, enough to
    // reach it, and he stops 1 unit before its face.
    const Ref<Node> bar = AddObstacle(0, 4, 1, 4);
    Play("wait 0.6");
    EXPECT_EQ(_engine->CurrentState(), State::RunOver);
    EXPECT_NEAR(Place().z, bar->Get<BoxCollider>()->WorldBounds().Min.z - 1, 0.01f);
}

TEST_F(BaseActorTest, ClimbsARampAndDropsOffTheEnd) {
    const Ref<Node> ramp = AddObstacle(0, 3, 0, 1);
    ramp->SetTag("Ramp");
    ramp->Add<Ramp>();
    AddObstacle(0, 11, 0, 3)->Get<BoxCollider>()->Size.z = 12;
    // About 10.8 units on he stands on the box, 3 high; by 2.8 seconds he has run some 25 and is
    // past its end.
    _session.Wait(1.2f);
    EXPECT_NEAR(Place().y, 3, 0.01f);
    _session.Wait(1.6f);
    EXPECT_EQ(Place().y, 0);
    EXPECT_EQ(_engine->CurrentState(), State::Running);
}

TEST_F(BaseActorTest, ASlantedSwipeBecomesTheMoveThatHelps) {
    AddObstacle(0, 5, 0, 4);
    // The drag goes 200 sideways and 200 up, a tie. No jump clears a wall 4 high, so the lane
    // change wins.
    _session.Drag({900, 300}, {700, 500}, 0.1f);
    EXPECT_EQ(Actor().Position().x, -3) << "up and leftwards before a wall";
    EXPECT_EQ(Place().y, 0);
}

TEST_F(BaseActorTest, APowerThatStartsDuringABounceLeavesSwipesAlive) {
    UsePower("ZephyrinWhirl");
    ASSERT_TRUE(_session.WaitUntil([this] { return !_engine->IsUsingSuperPower(); }, 15));
    const Ref<Node> smashed = AddObstacle(0, 2, 0, 4);
    _session.Wait(0.3f);
    EXPECT_FALSE(smashed) << "a second of grace follows the power";

    ChargePower("ZephyrinSpeed");
    AddObstacle(3, 0.5f, 0, 4);
    Actor().HandleInputMovementTriggered(Right);
    ASSERT_EQ(Actor().CurrentState(), ActorState::FailedChangingLanes);
    // The power swaps the actor in mid-bounce. The new one must start out running, not inherit the
    // failed change.
    _engine->UsePowerup();
    EXPECT_EQ(Actor().GetTypeName(), "ZephyrinSuperSpeedActor");
    EXPECT_EQ(Actor().CurrentState(), ActorState::Running);
}

TEST_F(BaseActorTest, ABoostWearsOff) {
    Actor().SpeedBoost(2, 1);
    EXPECT_FLOAT_EQ(Actor().RunningSpeed(), 18);
    EXPECT_FLOAT_EQ(Actor().CharacterSettings->CharacterSlideTime(), 0.4f);
    _session.Wait(1.1f);
    EXPECT_FLOAT_EQ(Actor().RunningSpeed(), 9);
}

}  // namespace
