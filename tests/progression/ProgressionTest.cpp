/*
 * Plays the progression services as a whole: missions, rewards, inventory, hideout, statistics,
 * difficulty and tutorial, with the real content and save files. A session is started at the title
 * screen over a temporary folder, and ending and starting it again shows what the files carry
 * over. Missions are moved on either by feeding in the events of a run or by completing them
 * directly. Tests that write save files by hand end the session first and start it again
 * afterwards. References to services belong to one session and must be fetched again after a
 * restart.
 */
#include <gtest/gtest.h>

#include "app/startup/Services.h"
#include "playtest/Script.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/hideout/HideoutService.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/missions/TimedObjectiveBlueprint.h"
#include "progression/rewards/RewardsService.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/track/TrackCollection.h"
#include "services/content/HideoutItemData.h"
#include "services/content/VehicleData.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"
#include "support/TemporaryFolder.h"

// Serves only as a type to name a tutorial step. It is declared outside the unnamed namespace,
// where it would be a different class.
class GameView;

namespace {

using enum GameCharacter;

// The parts of the save file names that differ, so one loop can visit every record of a profile.
constexpr std::array kRecords{"Inventory", "ProfileStats", "Mission", "Rewards", "Hideout", "Difficulty"};

/// The real services and content at the title, over a data folder that lasts across restarts.
class Progression : public testing::Test {
protected:
    Progression() { Start(); }

    void Start() {
        // The fixed seed makes the random choices repeatable. The folder stays the same from one
        // start to the next, which is what makes a restart find its files.
        _session.emplace(
            playtest::SessionOptions{.Runtime = {.DataFolder = _data.Location, .Seed = 1}, .Render = false});
        playtest::RunScript(*_session, "until TitleView\nwait 3");
        // Set on each start, as the run events used below go to the selected character's mission.
        Services::Data()->SelectedCharacter = Zephyrin;
    }
    void Stop() {
        // Quitting comes before the session is destroyed. Tests read the save files right after
        // this, so they must be written by then.
        _session->Quit();
        _session.reset();
    }

    Path File(std::string_view record, int profile = 0) const {
        return _data.Location / fmt::format("userprofile{}/{}SaveData.json", profile, record);
    }
    std::string Saved(std::string_view record, int profile = 0) const {
        // A file that cannot be read gives "?", which equals no real record and shows up clearly
        // in a failed comparison.
        return Files::Read(File(record, profile)).value_or("?");
    }

    static MissionService& Missions() { return *Services::MissionService(); }
    static std::shared_ptr<Mission> Current(GameCharacter hero = Zephyrin) {
        return Missions().GetOrGenerateMission(hero);
    }
    static void Complete(int count, GameCharacter hero = Zephyrin) {
        // The mission is fetched afresh on each pass, since completing one makes way for the next
        // number.
        for (int i = 0; i < count; ++i) Missions().CompleteMission(Current(hero)->MissionOwner());
    }
    static void Force(std::string_view blueprint, int level) {
        Missions().ForceMission(Assets::Load<ObjectiveBlueprint>(blueprint), level);
    }
    static std::vector<GameCharacter> Heroes() {
        std::vector<GameCharacter> heroes;
        for (const Enumerator& member : Enumerators<GameCharacter>())
            if (member.Value != static_cast<int64_t>(None)) heroes.push_back(static_cast<GameCharacter>(member.Value));
        return heroes;
    }
    /// How many missions apart the reward bands put two rewards at this mission number.
    static int RewardSpacing(int level) {
        const auto& bands = Services::RewardsService()->RewardBands;
        // Takes the first band whose upper end lies above the level, so that end is exclusive: a
        // level equal to it belongs to the next band. Only the upper ends are compared, so the
        // bands must be in rising order. Levels beyond them all use the last band.
        const auto band = std::ranges::find_if(bands, [&](const auto& each) { return level < each.MinMaxBands.y; });
        return static_cast<int>(band == bands.end() ? bands.back().MissionSpacingBetweenUnlocks
                                                    : band->MissionSpacingBetweenUnlocks);
    }
    static void SwitchTo(int profile) {
        // The order matters: the old profile is saved while it is still the active one, and
        // loading then replaces the data in memory with that of the new one.
        Services::Data()->Save();
        Services::Save()->CreateProfileAndSetAsActive(profile);
        Services::Data()->LoadActiveProfile();
    }

    // Declared before the session, so the folder is removed only after the session has been
    // destroyed.
    TemporaryFolder _data;
    std::optional<playtest::Session> _session;
};

TEST_F(Progression, ASteadyRunnerCompletesTwoHundredMissionsWithBossesAndRewardsOnSchedule) {
    constexpr int kSpeed = 9;
    const auto pickups = Assets::Load<TrackCollection>("TrackCollection");
    const Ref<Node> star = Instantiate("StarPickup"), powerup = Instantiate(pickups->Powerup.Key),
                    boss = Node::Create("Boss");
    // The strongest player gets the hardest targets.
    for (int i = 0; i < 4; ++i) Services::DifficultyService()->CompletedRun(100);

    // The blueprint's weight is also the number of missions from one boss to the next, which the
    // loop relies on.
    const float bossWeight = Assets::Load<ObjectiveBlueprint>("BeatTheVillain")->Weight;

    std::set<std::string> types, rewards;
    std::set<AssetVillainRelationship> villains;
    // Starting at -1 makes a reward due on mission 0 when the spacing is 1: 0 - (-1) = 1.
    int lastBoss = 0, lastReward = -1;
    bool itemsLeft = true;
    for (int level = 0; level <= 200; ++level) {
        const std::shared_ptr<Mission> mission = Current();
        SCOPED_TRACE(mission->ToString());
        ASSERT_EQ(mission->MissionNumber(), level);
        if (level < 2) EXPECT_EQ(mission->GetMissionType(), level == 0 ? "Collection" : "Distance");
        // A reward as often as the bands allow, until the items run out.
        const bool rewardDue = level - lastReward >= RewardSpacing(level);
        // The first reward that is due and does not come is taken as the end of the items. From
        // then on a due reward may be absent, but one that is not due still fails.
        if (!mission->Reward && rewardDue) itemsLeft = false;
        if (itemsLeft || !rewardDue) EXPECT_EQ(static_cast<bool>(mission->Reward), rewardDue);
        if (mission->Reward) {
            // The insertion fails for a key already in the set, so no item may be won twice.
            EXPECT_TRUE(rewards.insert(mission->Reward->Key()).second);
            lastReward = level;
        }
        if (mission->IsBossMission()) {
            // The first boss has none before it to measure from, so exact spacing is checked from
            // the second one on.
            if (lastBoss > 0) EXPECT_EQ(static_cast<float>(level - lastBoss), bossWeight);
            villains.insert(mission->BossObjective()->SelectedBoss());
            lastBoss = level;
        }
        // Catches a boss that never comes, which the exact check above would not notice. With
        // lastBoss at 0, it also limits how late the first may be.
        EXPECT_LT(level - lastBoss, bossWeight);
        types.insert(mission->GetMissionType());

        Missions().OnRunStart();
        // One run feeds every kind of event each second until the mission is complete, whatever
        // its type. At 9 units a second, the 399 passes cover up to 3591 units.
        for (int second = 1; second < 400 && Missions().ActiveMission(Zephyrin); ++second) {
            const auto time = static_cast<float>(second);
            Missions().UpdateRunDistance(second * kSpeed, time);
            Missions().OnObjectInteraction(star, ObjectiveInteraction::Collided, time);
            Missions().OnObjectInteraction(powerup, ObjectiveInteraction::Collided, time);
            Missions().OnObjectInteraction(boss, ObjectiveInteraction::Defeated, time);
            // Long collections go on past the clock of any timed mission.
            if (second > 200) Missions().UpdateScore(2);
        }
        // A mission that is still active here could not be completed by any of the events above.
        ASSERT_FALSE(Missions().ActiveMission(Zephyrin));
    }
    EXPECT_EQ(types, (std::set<std::string>{"Boss", "Collection", "Distance", "PowerupCollection", "TimedCollection",
                                            "TimedDistance"}));
    EXPECT_EQ(villains.size(), 3u);
    EXPECT_GT(rewards.size(), 30u);
}

TEST_F(Progression, EveryHeroWinsANewItemAtEachRewardedMissionOfItsFirstThirty) {
    // Fails when a hero is added or removed, so the loop below cannot quietly cover fewer of them.
    ASSERT_EQ(Heroes().size(), 8u);
    for (const GameCharacter hero : Heroes()) {
        SCOPED_TRACE(EnumName(hero));
        std::set<std::string> won;
        int lastReward = -1;
        for (int level = 0; level < 30; ++level) {
            const std::shared_ptr<Mission> mission = Current(hero);
            ASSERT_EQ(mission->MissionNumber(), level);
            const bool due = level - lastReward >= RewardSpacing(level);
            // Unlike the long run, no missing item is excused here: each hero needs enough of them
            // for all thirty missions.
            ASSERT_EQ(static_cast<bool>(mission->Reward), due) << "mission " << level << " of " << mission->ToString();
            if (mission->Reward) {
                EXPECT_TRUE(mission->Reward->IsCharacterInCharacterRelationships(hero)) << mission->Reward->Key();
                EXPECT_TRUE(won.insert(mission->Reward->Key()).second) << mission->Reward->Key();
                lastReward = level;
            }
            // Completes the mission without playing it, so only the choice of rewards is under
            // test.
            Complete(1, hero);
        }
    }
}

TEST_F(Progression, TheFifthFailureBringsANewMissionOfTheSameNumber) {
    Complete(4);
    const std::shared_ptr<Mission> stuck = Current();
    int regenerated = 0;
    Missions().OnMissionRegenerated.Add([&] { ++regenerated; });
    for (int run = 1; run <= 5; ++run) {
        // Checked before each run, the fifth included, so four failures must leave the very same
        // mission in place.
        EXPECT_EQ(Current(), stuck);
        Missions().OnRunStart();
        Missions().OnRunEnd(1, 1);
    }
    EXPECT_EQ(regenerated, 1);
    EXPECT_EQ(Current()->MissionNumber(), 4);
    // The number stays at 4, but the type has to change, so the player does not meet the same kind
    // of task again.
    EXPECT_NE(Current()->GetMissionType(), stuck->GetMissionType());
}

TEST_F(Progression, ThereIsAlwaysAMissionEvenWithoutBossesOrAFittingBlueprint) {
    // Loads the inventory with nothing in it, so no boss can be chosen. A boss blueprint and a
    // blank timed one then leave only the powerups to fall back on.
    Services::InventoryService()->Inventory().LoadWithReset({}, {});
    Missions().ObjectiveBlueprints = {Assets::Load<ObjectiveBlueprint>("BeatTheVillain"),
                                      MakeAsset<TimedObjectiveBlueprint>(),
                                      Assets::Load<ObjectiveBlueprint>("CollectPowerups")};
    for (int level = 0; level < 6; ++level) {
        // This holds for missions 0 and 1 as well, which otherwise are a collection and a
        // distance.
        EXPECT_EQ(Current()->GetMissionType(), "PowerupCollection");
        Complete(1);
    }
    const std::shared_ptr<Mission> before = Current();
    // Forcing what cannot be built must keep the mission there is, not leave the hero without one.
    Missions().ForceBossMission();
    Force("BeatTheVillain", 0);
    EXPECT_EQ(Current(), before);
}

TEST_F(Progression, ARewardIsBookedOnItsOwnMissionWhateverAnotherHeroWasOffered) {
    // A misleading number on the reward object itself. The record must show 0, the number of the
    // mission that was completed.
    Current()->Reward->MissionAchievedOn = 40;
    // Kept before completing, because Current then returns the next mission with a reward of its
    // own or none.
    const AssetPtr<HideoutItemData> reward = Current()->Reward;
    Complete(1);
    Services::Data()->Save();
    // Saving may still be writing when it returns, so the file is read only after this wait.
    Services::Save()->WaitForWrites();
    EXPECT_NE(Saved("Rewards").find(R"("MissionLastAchievedRewardOn":{"Zephyrin":0,)"), std::string::npos);

    RewardsService& rewards = *Services::RewardsService();
    const auto unseen = [&] { return std::ranges::count(rewards.GetUnseenHideoutItems(Zephyrin), reward); };
    EXPECT_EQ(unseen(), 1);
    rewards.RewardUsed(Zephyrin, *reward);
    EXPECT_EQ(unseen(), 0);
    EXPECT_TRUE(rewards.HasCollectedItem(Zephyrin, *reward));
    // Collecting is booked for each hero separately, so Plumara does not have the item.
    EXPECT_FALSE(rewards.HasCollectedItem(Plumara, *reward));
}

TEST_F(Progression, NewVehiclesComeFirstAndThenEachOnceBeforeAnyRepeats) {
    InventoryService& inventory = *Services::InventoryService();
    // With no new vehicles the loop below would check nothing.
    ASSERT_TRUE(inventory.Inventory().HasRecentlyUnlockedVehicles());
    for (const AssetPtr<VehicleData>& vehicle : inventory.Inventory().RecentlyUnlockedVehicles()) {
        EXPECT_EQ(inventory.GetRandomUnlockedVehicleForCharacter(Zephyrin), vehicle);
        // Viewing takes a vehicle off the new ones, so the next call must offer the one after it.
        inventory.Inventory().ViewedAsset(*vehicle);
    }
    // After the restart the reference above is stale, so the service is fetched again below.
    Stop();
    Start();

    std::set<std::string> picked;
    const size_t usable = Services::InventoryService()->GetUnlockedVehicles(Zephyrin).size();
    for (size_t i = 0; i < usable; ++i)
        picked.insert(Services::InventoryService()->GetRandomUnlockedVehicleForCharacter(Zephyrin)->Key());
    // With a single vehicle, a set of distinct picks would prove nothing. With more, as many picks
    // as vehicles must give each of them once.
    EXPECT_GT(usable, 1u);
    EXPECT_EQ(picked.size(), usable);

    // The racer is built in and serves every hero.
    for (const GameCharacter hero : Heroes()) {
        const AssetList<VehicleData> vehicles = Services::InventoryService()->GetUnlockedVehicles(hero);
        EXPECT_TRUE(std::ranges::any_of(vehicles, [](const auto& each) {
            return each->Key() == "ZephyrRacerVehicleData";
        })) << EnumName(hero);
    }
}

TEST_F(Progression, EveryRecordKeepsItsFormAndSurvivesARestart) {
    Complete(4);
    Force("BeatTheClock", 4);
    // A run that ends short of the target, which gives the failure count of 1 expected in the
    // record.
    Missions().OnRunEnd(1, 1);
    Services::ProfileStatsService()->CharacterStats().UpgradeStat(Zephyrin, "Whirl");
    Services::DifficultyService()->FailedRun(30);
    const Ref<Node> lamp = Node::Create("Lamp"), twin = Node::Create("Lamp");
    lamp->SetPosition({0, 1, 2});
    lamp->SetEuler({0, -90, 0});
    // Covers three cases: a lamp with a position and a turn, an entry without a node, and a lamp
    // left at its defaults.
    Services::HideoutService()->SaveRoomLayout({{lamp, "A", "Lamp"}, {nullptr, "Gone", "Lamp"}, {twin, "B", "Lamp"}},
                                               "Dots");
    const std::string mission = Current()->ToString();
    Stop();

    // Values at their default are left out, so A has no X and B only its name and prefab. The turn
    // of -90 is stored as 270, and the entry without a node is not stored at all.
    EXPECT_EQ(Saved("Hideout"),
              R"({"Rooms":{"Zephyrin":{"RoomItems":[{"Name":"A","Y":1.0,"Z":2.0,"Rotation":270.0,"Prefab":"Lamp"},)"
              R"({"Name":"B","Prefab":"Lamp"}],"Wallpaper":"Dots"}}})");
    EXPECT_EQ(Saved("Difficulty"), R"({"Difficulty":0.5,"FailureRate":[0],"RunDistance":[30]})");
    // Only fragments are compared here, because these records also hold parts that this test does
    // not set.
    for (const auto& [record, text] :
         {std::pair{"Mission",
                    R"("Zephyrin":{"MissionOwner":1,"Objectives":[{"ObjectiveSubType":1,"BlueprintKey":"BeatTheClock",)"
                    R"("TargetScore":44,"BlueprintArchetype":4,"SubObjective":{"BlueprintKey":)"},
          {"Mission", R"("FailureCount":1,"MissionNumber":4})"},
          {"ProfileStats", R"({"GameStats":{"FurthestRun":{"IndividualTotals":{}},)"},
          {"ProfileStats",
           R"("CharacterStats":{"PowerupLevel":{"LifetimeTotal":1,"NestedStats":{"Zephyrin":{"LifetimeTotal":1,)"
           R"("CurrentTotal":1,"IndividualTotals":{"Whirl":1}}}}})"}}) {
        EXPECT_NE(Saved(record).find(text), std::string::npos) << Saved(record);
    }

    std::vector<std::string> before;
    for (const char* record : kRecords) before.push_back(Saved(record));
    Start();
    EXPECT_EQ(Current()->ToString(), mission);
    Stop();
    // Loading and saving again must give exactly the same text, so nothing is lost, added or
    // reordered on the way.
    for (size_t i = 0; i < kRecords.size(); ++i) EXPECT_EQ(Saved(kRecords[i]), before[i]);
}

TEST_F(Progression, ANewProfileInheritsNothing) {
    // Creates profile 1 and leaves it at once, which saves it untouched as the pattern for a new
    // profile.
    SwitchTo(1);
    SwitchTo(0);
    // From here each record of profile 0 is changed by at least one call, so anything carried over
    // into profile 2 would show.
    Complete(5);
    Services::ProfileStatsService()->BankStats().AddToWallet(Zephyrin, 9);
    Services::DifficultyService()->CompletedRun(50);
    Services::HideoutService()->SaveRoomLayout({}, "Dots");
    Services::InventoryService()->Inventory().ViewedUnlockedAssets.push_back("Seen");
    SwitchTo(2);
    EXPECT_FALSE(Missions().LastCompletedMission());
    Services::Data()->Save();
    Services::Save()->WaitForWrites();
    for (const char* record : kRecords) {
        EXPECT_EQ(Saved(record, 2), Saved(record, 1)) << record;
        // Makes sure that profile 0 really differs in every record. Without that, the comparison
        // above could pass with nothing to inherit.
        EXPECT_NE(Saved(record, 0), Saved(record, 1)) << record;
    }
}

TEST_F(Progression, MissionsThatCannotBePlayedAreReplacedOnLoading) {
    // Ended before the file is written, since quitting saves and would overwrite it.
    Stop();
    // In turn: no mission, a blueprint that does not exist, a timed objective without its inner
    // one, an empty objective, no objectives, and an owner that is another hero. Brumelo's mission
    // is sound.
    Files::Write(File("Mission"), R"({"Unknown": 1, "ActiveMissions": {"Zephyrin": null,
        "Plumara": {"MissionOwner": 2, "Objectives": [{"BlueprintKey": "Gone"}]},
        "Tavrick": {"MissionOwner": 3, "Objectives": [{"ObjectiveSubType": 1, "BlueprintKey": "BeatTheClock", "BlueprintArchetype": 4}]},
        "Quillon": {"MissionOwner": 4, "Objectives": [null]},
        "Veltor": {"MissionOwner": 5},
        "Mirrah": {"MissionOwner": 1, "Objectives": [{"BlueprintKey": "RunFar", "TargetScore": 7}]},
        "Brumelo": {"MissionOwner": 7, "Objectives": [{"BlueprintKey": "RunFar", "TargetScore": 7}]}}})");
    Start();
    for (const GameCharacter hero : {Zephyrin, Plumara, Tavrick, Quillon, Veltor, Mirrah}) {
        // Collection is the type of a hero's first mission, so it shows that a new one was made.
        EXPECT_EQ(Current(hero)->GetMissionType(), "Collection") << EnumName(hero);
    }
    // The target of 7 from the file proves that missions are replaced one by one and the usable
    // one is kept.
    EXPECT_EQ(Current(Brumelo)->GetTargetScore(), "7");

    // Flags and kinds that no villain or blueprint has read, and play, without harm.
    Stop();
    Files::Write(File("Mission"), R"({"VillainsUsed": [9], "ActiveMissions": {
        "Dovrin": {"MissionOwner": 8, "Objectives": [{"BlueprintKey": "BeatTheVillain", "BlueprintArchetype": 1,
                                                      "SelectedBoss": 6, "TargetScore": 1}]},
        "Veltor": {"MissionOwner": 5, "Objectives": [{"BlueprintKey": "RunFar", "BlueprintArchetype": 42}]}}})");
    Start();
    EXPECT_EQ(Current(Veltor)->GetMissionType(), "Collection");
    // Starting selects Zephyrin, so Dovrin must be chosen before the run for the defeat to count
    // towards his mission.
    Services::Data()->SelectedCharacter = Dovrin;
    Missions().OnRunStart();
    Missions().OnObjectInteraction(Node::Create("Boss"), ObjectiveInteraction::Defeated, 1);
    // With a target of 1, a single defeat completes the mission.
    EXPECT_EQ(Missions().LastCompletedMission()->GetMissionType(), "Boss");
}

TEST_F(Progression, ARecordOfTheWrongShapeIsSetAsideAndTheGamePlaysOn) {
    Stop();
    // Each text is valid JSON, so parsing succeeds and the failure comes later, from a value of
    // the wrong type or a name that no character has.
    for (const auto& [record, text] :
         {std::pair{"Inventory", R"({"AssetIds": 5})"},
          {"ProfileStats", R"({"BankStats": {"Wallet": {"IndividualTotals": {"Nobody": 4}}}})"},
          {"Mission", R"({"ActiveMissions": {"Zephyrin": {"Objectives": [{"TargetScore": "far"}]}}})"},
          {"Rewards", R"({"CollectedRewards": {"Zephyrin": "Bed"}})"},
          {"Hideout", R"({"Rooms": {"Zephyrin": {"RoomItems": [{"X": "left"}]}}})"},
          {"Difficulty", R"({"Difficulty": true})"}}) {
        Files::Write(File(record), text);
    }
    Start();
    // The suffix follows the whole file name, so the content that could not be used is still there
    // under a new name.
    for (const char* record : kRecords) EXPECT_TRUE(Files::Exists(File(record).string() + ".broken")) << record;
    // With the record set aside, each service falls back to the state of a new game.
    EXPECT_EQ(Services::DifficultyService()->Difficulty(), 0.5f);
    EXPECT_FALSE(Services::HideoutService()->GetRoomData(Zephyrin).RoomItems.empty());
    EXPECT_TRUE(Services::InventoryService()->IsCharacterUnlocked(Zephyrin));
    EXPECT_EQ(Current()->GetMissionType(), "Collection");
    Complete(1);
    EXPECT_EQ(Current()->MissionNumber(), 1);
}

TEST_F(Progression, TheTutorialWaitsForItsMissionAndFallsBackWhenTheRunIsLeft) {
    TutorialService& tutorial = *Services::TutorialService();
    // The step is read by having the service save itself into an empty profile.
    const auto step = [&] {
        PlayerProfile profile;
        tutorial.Save(profile);
        return profile.TutorialStep;
    };
    tutorial.SetTutorialStep(-3);
    tutorial.CompletedTutorialStep<GameView>();
    // Completing a step below zero leads straight to 0, not from -3 to -2.
    EXPECT_EQ(step(), 0);

    tutorial.SetTutorialStep(1);
    tutorial.CompletedTutorialStep<GameView>();
    // The mission is not complete yet, so the request leaves the step at 1.
    EXPECT_EQ(step(), 1);
    Complete(1);
    tutorial.FailedTutorialStep<GameView>();
    EXPECT_EQ(step(), 0);
    // Falling back also takes the mission back to number 0, which is why it has to be completed
    // again below before the step can reach 2.
    EXPECT_EQ(Current()->MissionNumber(), 0);

    tutorial.SetTutorialStep(1);
    Complete(1);
    tutorial.CompletedTutorialStep<GameView>();
    EXPECT_EQ(step(), 2);
}

}  // namespace
