/*
 * Plays whole runs to check how the engine handles the power meter, powers, missions, teleports
 * and content that fails to load. Hero data is changed through the inventory before the run
 * starts, so that the run picks the changes up. Tests then collect pickups or charge a power, use
 * it, and wait on the engine's state rather than on fixed times where the length varies. The
 * parameterised suites repeat one course for each kind of bad picture and for each listed hero.
 */
#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"
#include "progression/inventory/InventoryService.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/RunFixture.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/track/TrackCollection.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"

// Declared outside the unnamed namespace, because inside it the name would mean a different type.
// The request for a view needs only the name.
class GameView;

namespace {

using GameEngineTest = RunFixture;

TEST_F(GameEngineTest, TheMeterFillsAndNeverOffersTheSamePowerTwice) {
    StartRun();
    std::vector<float> fills;
    std::vector<int> offers;
    _engine->EventPowerupUpdated.Add([&](Vec3, float fill) { fills.push_back(fill); });
    _engine->EventPowerupSelected.Add([&](Vec3, int index) { offers.push_back(index); });
    // Using a power before the meter has offered one must do nothing.
    _engine->UsePowerup();
    EXPECT_FALSE(_engine->IsUsingSuperPower()) << "nothing has been selected";

    // Pickups one and two report a third and two thirds. The third completes the meter and makes
    // an offer, and so does each one after it: 12 - 2 = 10 offers and no further fill updates.
    for (int i = 0; i < 12; ++i) Collect(Track().TrackCollection->Powerup);
    EXPECT_EQ(fills, (std::vector{1.0f / 3, 2.0f / 3}));
    EXPECT_EQ(offers.size(), 10u);
    // Only neighbours are compared, so a power may come back later but not twice in a row.
    EXPECT_EQ(std::ranges::adjacent_find(offers), offers.end());
    EXPECT_EQ(Services::ProfileStatsService()->GameStats().TotalPowerupsCollected.LifetimeTotal(), 12);
    EXPECT_EQ(_engine->CurrentScore(), 0);
}

TEST_F(GameEngineTest, AHeroWithOnePowerIsOfferedItAgain) {
    // With a single power, a rule against repeats has nothing else to choose. It must still offer
    // this one and not leave the hero without any.
    Services::InventoryService()->GetUnlockedCharacter(GameCharacter::Zephyrin)->Powerups.resize(1);
    StartRun();
    for (int i = 0; i < 5; ++i) Collect(Track().TrackCollection->Powerup);
    _engine->UsePowerup();
    EXPECT_TRUE(_engine->IsUsingSuperPower());
}

TEST_F(GameEngineTest, APowerNeitherRevivesAnEndedRunNorAnswersTheMissionQuestion) {
    StartRun();
    UsePower("ZephyrinSpeed");
    _session.Wait(5);
    CompleteMission();
    // Long enough for the power to run out while the question is on screen. Its end must not set
    // the state back to running.
    _session.Wait(6);
    EXPECT_FALSE(_engine->IsUsingSuperPower());
    EXPECT_EQ(_engine->CurrentState(), State::MissionComplete);
    Play("tap NoButton\nwait 2");

    ChargeMeter();
    // Placed in whichever lane the hero is in, 1 unit ahead, so that he hits it within the wait.
    // The charged power then comes too late.
    AddObstacle(Actor().Position().x, 1, 0, 4);
    _session.Wait(0.2f);
    _engine->UsePowerup();
    EXPECT_EQ(_engine->CurrentState(), State::RunOver);
    EXPECT_FALSE(_engine->IsUsingSuperPower());
}

TEST_F(GameEngineTest, ATeleportAddsItsValueAndRebuildsTheTrack) {
    StartRun(GameCharacter::Quillon);
    const SuperPower& teleport = *_engine->CharacterData()->Powerups.at(1);
    UsePower(teleport.PowerupName);
    EXPECT_EQ(_engine->CurrentState(), State::Cutscene);
    const float distance = Track().Distance();
    // The power is over only after the cutscene, so the distance is compared once it has ended.
    ASSERT_TRUE(_session.WaitUntil([this] { return !_engine->IsUsingSuperPower(); }, 10));

    const float value = teleport.SettingsPerLevel[0].SuperPowerValue;
    // The tolerance of 10 leaves room for ground covered besides the jump itself.
    EXPECT_NEAR(Track().Distance(), distance + value, 10);
    EXPECT_GE(_engine->CurrentScore(), value);
    // A time scale left changed by the cutscene would alter the speed of the rest of the run.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameEngineTest, ARunThatCannotLoadGoesBackToTheHubAndSaysSo) {
    _session.Allow("NoSuchHero");
    Services::InventoryService()->GetUnlockedCharacter(GameCharacter::Zephyrin)->Character = {"NoSuchHero"};
    Services::Data()->SelectedCharacter = GameCharacter::Zephyrin;
    Services::View()->RequestView<GameView>();
    // The order counts: the hub has to be back before the error is shown.
    Play("until CharacterHubView\nuntil ErrorPopup");
}

/// A run whose power-up icon is missing or damaged, and whose other pictures are all missing.
class RunPicturesTest : public RunFixture, public testing::WithParamInterface<const char*> {};

TEST_P(RunPicturesTest, ARunPlaysOnWithoutThePicturesItCannotLoad) {
    // The catalogue knows this key and the file exists, but its content is no image, so loading
    // fails at decoding. "Lost" is never added to the catalogue here and fails at the lookup.
    Files::Write(Files::DataFolder() / "damaged.png", "not a picture");
    Catalogue::Get().Add(
        {{"assets", Json::array({{{"key", "Damaged"}, {"kind", "texture"}, {"file", "damaged.png"}}})}},
        Files::DataFolder());
    const std::string icon = GetParam();
    for (const std::string& lost : {icon, std::string("Lost")}) _session.Allow(lost);
    CharacterData& hero = *Services::InventoryService()->GetUnlockedCharacter(GameCharacter::Zephyrin);
    hero.PowerupIcon = {icon};
    for (AssetReference* picture :
         {&hero.MissionCompleteIcon, &hero.RunCompleteIcon, &hero.BossMissionPowerupBackground})
        *picture = {"Lost"};
    for (const AssetPtr<SuperPower>& power : hero.Powerups) power->InGameSuperPowerIcon = {"Lost"};

    StartRun();
    // The icon stays empty, yet the power-up button has to work all the same.
    EXPECT_FALSE(_engine->PowerupIcon());
    ChargePower(hero.Powerups[0]->PowerupName);
    Play("wait 2\ntap PowerupButton");
    EXPECT_TRUE(_engine->IsUsingSuperPower());
    CompleteMission();
    Play("until MissionCompleteInGameOverlay\nwait 4.2\ntap YesButton\nuntil MissionCompletePopup");
    AwaitResults();
}

INSTANTIATE_TEST_SUITE_P(Icons, RunPicturesTest, testing::Values("Lost", "Damaged"));

class SuperPowerTest : public RunFixture, public testing::WithParamInterface<GameCharacter> {};

TEST_P(SuperPowerTest, EveryPowerRunsItsCourseAndHandsTheHeroBack) {
    StartRun(GetParam());
    // Taken before any power is used, since a power may replace both the actor and its settings.
    const auto settings = Actor().CharacterSettings;
    for (const AssetPtr<SuperPower>& power : _engine->CharacterData()->Powerups) {
        SCOPED_TRACE(power->PowerupName);
        UsePower(power->PowerupName);
        ASSERT_TRUE(_engine->IsUsingSuperPower());
        // Both conditions are needed, as a power can end while the engine is still in another
        // state. A failure here stops the test for this hero, and the trace names the power.
        ASSERT_TRUE(PlayUntil(
            [this] { return !_engine->IsUsingSuperPower() && _engine->CurrentState() == State::Running; }, 30));
        EXPECT_EQ(Actor().GetTypeName(), "BaseActor");
        EXPECT_EQ(Actor().CharacterSettings, settings);
        // Let the hero land before the next power starts, so that no power begins in mid-air left
        // over from the last.
        EXPECT_TRUE(PlayUntil([this] { return Place().y == 0 && _engine->CurrentState() == State::Running; }, 10));
    }
}

// The last argument names each case after its hero instead of a number, so a failed test shows
// whose power it was.
INSTANTIATE_TEST_SUITE_P(Heroes, SuperPowerTest,
                         testing::Values(GameCharacter::Zephyrin, GameCharacter::Plumara, GameCharacter::Tavrick,
                                         GameCharacter::Quillon, GameCharacter::Veltor, GameCharacter::Mirrah,
                                         GameCharacter::Brumelo, GameCharacter::Dovrin),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
