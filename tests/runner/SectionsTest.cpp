/*
 * Plays a run through its special sections, which are the boss fight, the vehicle ride and the
 * change of location, and disturbs them with pauses, crashes and completed missions. PlayUntil
 * moves the run along and answers the mission's question, and its counter `_missionQuestions`
 * shows whether the question came during a section or after it. CrashAndContinue and
 * PauseAndResume are dropped in where a section's state could be lost.
 */
#include "app/startup/Services.h"
#include "platform/render/ShaderValues.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/RunFixture.h"
#include "runner/actors/FlyingVehicleActor.h"
#include "runner/actors/pickups/VehiclePickup.h"
#include "runner/camera/GameCameraController.h"
#include "runner/track/TrackEventTrigger.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"

namespace {

using Mode = GameEngine::CharacterMode;

class BossTest : public RunFixture {
protected:
    void SetUp() override {
        // The mission is chosen before the run starts, while the listener has to wait until after
        // it, as `_engine` is empty until StartRun returns.
        Services::MissionService()->ForceGrizmoldBossMission();
        StartRun();
        _engine->EventBossIntroCompleted.Add([this] { _fighting = true; });
    }
    static int Defeated() { return Services::ProfileStatsService()->GameStats().TotalBossesDefeated.LifetimeTotal(); }
    // Plays until an armed trigger is nearer than `ahead`. Tiles scroll towards the hero, so a
    // trigger's z falls as it approaches, and a smaller `ahead` stops the run later.
    bool PlayToTrigger(float ahead) {
        return PlayUntil(
            [=, this] {
                const auto triggers = Track().GetAllInChildren<TrackEventTrigger>();
                return std::ranges::any_of(
                    triggers, [=](const auto& each) { return each->Armed() && each->GetNode().Position().z < ahead; });
            },
            60);
    }

    bool _fighting = false;
};

TEST_F(BossTest, IsBeatenDespiteAPauseAndAHitAndCountsAtTheExit) {
    ASSERT_TRUE(PlayUntil([this] { return _fighting; }, 60));
    PauseAndResume();
    CrashAndContinue();
    EXPECT_EQ(_engine->CurrentState(), State::BossFight);

    // Leaving the fight does not yet count as a defeat; the count rises once the run has got past
    // the exit, which is why it is 0 here and 1 at the end.
    ASSERT_TRUE(PlayUntil(State::Running, 90));
    EXPECT_EQ(Defeated(), 0);
    // By now the exit trigger's tile is the only one left on the boss layer.
    ASSERT_TRUE(PlayToTrigger(14));
    // Crashes with the exit trigger less than 14 ahead, so the continue has to leave the trigger
    // working.
    CrashAndContinue();
    EXPECT_TRUE(PlayUntil([this] { return _missionQuestions > 0; }, 40));
    EXPECT_EQ(Defeated(), 1);
}

TEST_F(BossTest, StillComesAfterAHitOnItsThreshold) {
    ASSERT_TRUE(PlayToTrigger(20));
    const Ref<TrackEventTrigger> trigger = Track().GetInChildren<TrackEventTrigger>();
    // Lets the trigger come from under 20 to under 8.3 without autoplay, so that the crash happens
    // right at the threshold.
    _session.WaitUntil([&] { return trigger->GetNode().Position().z < 8.3f; }, 5);
    CrashAndContinue();
    EXPECT_TRUE(PlayUntil([this] { return _fighting; }, 40));
}

TEST_F(BossTest, WaitsForTheMissionQuestion) {
    ASSERT_TRUE(PlayToTrigger(12));
    CompleteMission();
    // Nobody answers the question during these six seconds, though the trigger was under 12 ahead.
    // The boss may come only after PlayUntil has chosen to run on.
    _session.Wait(6);
    EXPECT_EQ(_engine->CurrentState(), State::MissionComplete);
    EXPECT_TRUE(PlayUntil([this] { return _fighting; }, 20));
}

// The parameter is the layer that the vehicle rides on. The TEST_F tests here have no parameter,
// so the shared helpers must not call GetParam.
class RideTest : public RunFixture, public testing::WithParamInterface<TrackLayers> {
protected:
    /// A vehicle pickup out of reach, showing one of the hero's vehicles, drawn as the track draws them.
    Ref<VehiclePickup> MakeVehiclePickup() const {
        return Instantiate("VehiclePickup", {_engine->WorldHolder, kUp * -50.0f})->Get<VehiclePickup>();
    }
    void Board(Ref<VehiclePickup> pickup) {
        pickup->GetNode().SetPosition(Actor().Position() + kForward);
        // The mode changes to Vehicle first and the state returns to Running later, so both are
        // awaited before the ride counts as begun.
        ASSERT_TRUE(PlayUntil([this] { return _engine->CurrentCharacterMode() == Mode::Vehicle; }, 5));
        ASSERT_TRUE(PlayUntil(State::Running, 10));
    }
};

TEST_F(RideTest, RidesTheVehicleThatItsPickupShows) {
    StartRun(GameCharacter::Plumara);
    const Ref<VehiclePickup> first = MakeVehiclePickup();
    Ref<VehiclePickup> later = MakeVehiclePickup();
    // Two pickups with different vehicles are needed, or the test could not tell the boarded
    // pickup's vehicle from that of the one made last. Ten draws without a difference fail the
    // test.
    for (int i = 0; later->Vehicle() == first->Vehicle(); ++i) {
        ASSERT_LT(i, 10);
        later = MakeVehiclePickup();
    }
    const std::string shown = first->Vehicle()->Vehicle.Key;
    Board(first);
    EXPECT_EQ(Actor().GetNode().Name(), shown);
}

TEST_F(RideTest, AFlyingVehicleFliesOnAfterAPowerAndAContinue) {
    StartRun(GameCharacter::Plumara);
    Ref<VehiclePickup> pickup = MakeVehiclePickup();
    for (int i = 0; pickup->Vehicle()->TrackLayer != TrackLayers::Air; ++i) {
        ASSERT_LT(i, 10);
        pickup->GetNode().Destroy();
        pickup = MakeVehiclePickup();
    }
    Board(pickup);
    UsePower("PlumaraShield");
    ASSERT_TRUE(_engine->IsUsingSuperPower());
    // The power has to run out first, as the check is that the hero is back in the flying vehicle
    // afterwards.
    ASSERT_TRUE(PlayUntil([this] { return !_engine->IsUsingSuperPower(); }, 20));
    EXPECT_EQ(Actor().GetTypeName(), TypeName<FlyingVehicleActor>());
    CrashAndContinue();
    EXPECT_NEAR(Place().y, 9, 0.1f);
}

TEST_P(RideTest, EndsDespiteAPauseAndAHitAndThenShowsTheMission) {
    StartRun(GameCharacter::Plumara);
    Track().ForceVehicle();
    Ref<VehiclePickup> pickup = MakeVehiclePickup();
    // The vehicle a pickup shows varies, so pickups are made and destroyed until one fits the
    // layer under test.
    for (int i = 0; pickup->Vehicle()->TrackLayer != GetParam(); ++i) {
        ASSERT_LT(i, 10);
        pickup->GetNode().Destroy();
        pickup = MakeVehiclePickup();
    }
    Board(pickup);

    const int questions = _missionQuestions;
    CompleteMission();
    PauseAndResume();
    CrashAndContinue();
    EXPECT_NEAR(Place().y, GetParam() == TrackLayers::Air ? 9 : 0, 0.1f);

    ASSERT_TRUE(PlayUntil([this] { return _engine->CurrentCharacterMode() == Mode::Character; }, 90));
    // The mission was completed early in the ride, yet no question may have been asked by the
    // moment the hero is on foot again. It must then come within 20 seconds.
    EXPECT_EQ(_missionQuestions, questions);
    EXPECT_TRUE(PlayUntil([&] { return _missionQuestions > questions; }, 20));
    // A second child would mean that the vehicle's actor had been left behind beside the hero's.
    EXPECT_EQ(_engine->ActorHolder->ChildCount(), 1);
    EXPECT_LT(glm::length(Place()), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RideTest, testing::Values(TrackLayers::Ground, TrackLayers::Air),
                         [](const auto& info) { return EnumName(info.param); });

using LocationTest = RunFixture;

TEST_F(LocationTest, APortalLeadsOnAndAMissionWaitsForIt) {
    StartRun();
    // Read before the change is forced, to be compared with where the portal leads.
    const AssetPtr<LocationData> next = Track().NextLocation();
    Track().ForceLocationChnage();
    ASSERT_TRUE(PlayUntil(State::ChangingLocation, 80));
    const int questions = _missionQuestions;
    // Completed midway through the change, so the question must hold back until the new location
    // is reached.
    CompleteMission();
    ASSERT_TRUE(PlayUntil(State::ExitingLocation, 10));
    PauseAndResume();

    EXPECT_TRUE(PlayUntil([&] { return _missionQuestions > questions; }, 20));
    EXPECT_EQ(Track().CurrentLocation(), next);
    EXPECT_EQ(_engine->GameCamera->GlobalFogColor, next->FogColor);
    EXPECT_EQ(ShaderValues::Global().GetColor("_TopColor"), next->SkyTopColor);
    CrashAndContinue();
    EXPECT_EQ(_engine->CurrentState(), State::Running);
}

TEST_F(LocationTest, ASubLocationTintsTheWorldUntilItIsLeft) {
    StartRun();
    const auto tint = [] { return ShaderValues::Global().GetColor("_ObjectTint"); };
    const auto isTint = [&](Color color) { return glm::distance(tint().ToVec4(), color.ToVec4()) < 0.001f; };
    // Any tint other than white shows that a sub-location has begun to colour the world. The exact
    // tint is checked further on, after a pause and a crash, and white must return at the end.
    ASSERT_TRUE(PlayUntil([&] { return !isTint(Color::White()); }, 70));
    PauseAndResume();
    CrashAndContinue();
    EXPECT_TRUE(PlayUntil([&] { return isTint(Track().CurrentLocation()->GetObjectTint()); }, 10));
    EXPECT_TRUE(PlayUntil([&] { return isTint(Color::White()); }, 100));
    EXPECT_TRUE(Track().CurrentLocation()->IsDefaultSubLocation());
}

}  // namespace
