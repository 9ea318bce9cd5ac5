/*
 * Checks the scoring and progression rules by value, without starting a run. Objective blueprints
 * turn difficulty, past completions and level into a target, objectives count towards it, and a
 * mission decides whether they are complete. The wallet and difficulty tests mix saved records
 * with live changes, so both routes must agree. Services and objectives carry state between calls,
 * which is why they are reloaded, reset or reseeded between cases.
 */
#include <gtest/gtest.h>

#include "app/util/RandomService.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/missions/Mission.h"
#include "progression/missions/ObjectiveBlueprintKinds.h"
#include "progression/missions/ObjectiveTag.h"
#include "progression/missions/TimedObjectiveBlueprint.h"
#include "progression/stats/ProfileStatsSaveData.h"
#include "services/save/PlayerProfile.h"

namespace {

using enum GameCharacter;

// Each call makes a fresh asset, so a field changed by one check can't leak into another. All
// share these figures: level 3, for example, adds 3 * 12.5 = 37.5 to the base of 100.
template <class T>
AssetPtr<T> Blueprint() {
    const AssetPtr<T> blueprint = MakeAsset<T>();
    blueprint->BaseTargetScore = 100;
    blueprint->ScorePerLevel = 12.5f;
    blueprint->DifficultyAdjustment = 10;
    blueprint->MinTargetScore = 95;
    return blueprint;
}

TEST(Objectives, TargetsFollowLevelAndDifficulty) {
    // Level 3 gives 137.5, cut to 137. Difficulty 0.2 takes 10 off a distance target and 0.9 adds
    // 10, while 0.3 and 0.8 still count as the middle. A time limit moves the other way, since
    // less time is harder: the last case would come to 90, but the minimum lifts it to 95.
    // Distance at level 0 is 25, whatever the base.
    const struct {
        int Level;
        float Difficulty;
        int Target, TimeLimit;
    } cases[] = {{3, 0.5f, 137, 137}, {3, 0.2f, 127, 147}, {3, 0.9f, 147, 127},
                 {3, 0.3f, 137, 137}, {3, 0.8f, 137, 137}, {0, 1, 25, 95}};
    for (const auto& [level, difficulty, target, timeLimit] : cases) {
        EXPECT_EQ(Blueprint<DistanceObjectiveBlueprint>()->GetNextTargetScore(difficulty, 0, level), target);
        EXPECT_EQ(Blueprint<TimedObjectiveBlueprint>()->GetNextTargetScore(difficulty, 0, level), timeLimit);
    }
    // The second argument is the number already done: after two the target is still 100, after
    // three it is 200. Level 9 adds nothing here.
    EXPECT_EQ(Blueprint<BossObjectiveBlueprint>()->GetNextTargetScore(0, 2, 9), 100);
    EXPECT_EQ(Blueprint<BossObjectiveBlueprint>()->GetNextTargetScore(0, 3, 9), 200);
    // However many a saved record says were done.
    constexpr int kMost = std::numeric_limits<int>::max();
    // The growing target has to stop at the top of the range, as an overflow could turn it
    // negative.
    EXPECT_EQ(Blueprint<BossObjectiveBlueprint>()->GetNextTargetScore(0, kMost, 9), kMost);
    EXPECT_EQ(MakeAsset<PowerupCollectionObjectiveBlueprint>()->GetNextTargetScore(0, kMost, 9), kMost);
}

TEST(Objectives, CountEachComponentOfAnAllowedType) {
    Runtime runtime;
    const auto blueprint = Blueprint<CollectionObjectiveBlueprint>();
    blueprint->AllowedTypes = {"ObjectiveTag", "ObjectiveStarTag"};
    const Ref<Node> star = Node::Create("Star");
    star->Add<ObjectiveTag>();
    star->Add<ObjectiveStarTag>();

    Objective objective(blueprint, 5);
    // Two allowed components on one node score 2, and the miss that follows adds nothing.
    objective.CheckInteraction(star, ObjectiveInteraction::Collided, 0);
    objective.CheckInteraction(star, ObjectiveInteraction::Missed, 0);
    // Names must match exactly. If this general name covered both tags, the next hit would raise
    // the score to 4.
    blueprint->AllowedTypes = {"Component"};
    objective.CheckInteraction(star, ObjectiveInteraction::Collided, 0);
    EXPECT_EQ(objective.Score(), 2);
}

TEST(Objectives, ATimedOneMustBeDoneBeforeItsLimit) {
    Runtime runtime;
    const auto timed = Blueprint<TimedObjectiveBlueprint>();
    timed->AllowedSubObjectives = {Blueprint<DistanceObjectiveBlueprint>()};
    // At level 0 and difficulty 0.5 the limit stays at the base of 100 and the distance part asks
    // for 25; the target text gives the limit first.
    const Mission mission(Zephyrin, {timed->GetNewObjective(0.5f, 0, 0)}, 0);
    EXPECT_EQ(mission.GetMissionType(), "TimedDistance");
    EXPECT_EQ(mission.GetTargetScore(), "100, 25");

    Objective& objective = *mission.TimedObjective();
    // The limit itself is already too late: 25 passes at 99.9 but not at 100. A distance of 24
    // falls short however quick it was.
    for (const auto& [distance, time, complete] :
         {std::tuple{25, 99.9f, true}, {25, 100.0f, false}, {24, 1.0f, false}}) {
        objective.Reset();
        objective.UpdateDistance(distance, distance, time);
        EXPECT_EQ(objective.IsComplete(mission), complete) << distance << " in " << time;
    }
}

TEST(Wallet, PaysFromEveryHeroInTheOrderTheyCameEvenAfterASave) {
    BankStats bank;
    bank.AddToWallet(Dovrin, 3);
    bank.AddToWallet(Tavrick, 0);
    bank.AddToWallet(Zephyrin, 4);
    // The round trip has to keep the heroes' order and Tavrick's entry of 0, since payment follows
    // that order.
    bank = *FromJson<BankStats>(ToJson(bank));

    // The price is above the 7 held, so nothing at all is taken.
    bank.Buy(8);
    EXPECT_TRUE(bank.CanPurchase(7));
    // The price is shared: Dovrin pays 3 and Zephyrin 2, the odd one falling on the hero who came
    // first. Spending leaves the lifetime total at 7.
    bank.Buy(5);
    EXPECT_EQ(
        ToJson(bank),
        R"({"Wallet":{"LifetimeTotal":7,"CurrentTotal":2,"IndividualTotals":{"Dovrin":0,"Tavrick":0,"Zephyrin":2}}})");

    // A record at the top of the range stays there.
    bank = *FromJson<BankStats>(R"({"Wallet":{"LifetimeTotal":2147483647,"IndividualTotals":{"Dovrin":2147483647}}})");
    bank.AddToWallet(Dovrin, 9);
    bank.AddToWallet(Tavrick, 9);
    EXPECT_EQ(bank.Wallet.CurrentTotal(), std::numeric_limits<int>::max());
    // An even split takes 5 from each hero, which leaves Tavrick 9 - 5 = 4.
    bank.Buy(10);
    EXPECT_EQ(bank.Wallet.GetStat(Tavrick), 4);
    bank.Wallet.ResetStat(Dovrin);
    EXPECT_EQ(bank.Wallet.CurrentTotal(), 4);
}

TEST(Difficulty, FollowsTheLastRunsOfOneProfile) {
    // Three runs are too few to judge, so 0.5 stands; a fourth failure gives 0. Three finished out
    // of four give 1, but not when they ran 900 and the last only 1, so distance counts too. In
    // the last case three of the five failures have left the window of ten, leaving 8 finished out
    // of 10.
    const struct {
        /// A negative distance is a failed run.
        std::vector<int> Runs;
        float Difficulty;
    } cases[] = {{{-9, -9, -9}, 0.5f},
                 {{-9, -9, -9, -9}, 0},
                 {{100, 100, -50, -50}, 0.5f},
                 {{9, -9, -9, -9}, 0},
                 {{9, 9, 9, -9}, 1},
                 {{900, 900, 900, -1}, 0.5f},
                 {{-9, -9, -9, -9, -9, 9, 9, 9, 9, 9, 9, 9, 9}, 1}};
    DifficultyService service;
    for (const auto& [runs, difficulty] : cases) {
        // Loading an empty profile clears the runs of the case before.
        service.Load(PlayerProfile{});
        for (const int run : runs) run > 0 ? service.CompletedRun(run) : service.FailedRun(-run);
        EXPECT_EQ(service.Difficulty(), difficulty) << testing::PrintToString(runs);
    }

    // A record that kept far more runs still judges by the last ten.
    PlayerProfile longer;
    longer.DifficultySaveData = std::make_shared<DifficultySaveData>(DifficultySaveData{
        .FailureRate = std::vector(30, 1), .RunDistance = std::vector(30, 100), .PreviousRunAverage = 100});
    service.Load(longer);
    for (int run = 0; run < 8; ++run) service.FailedRun(100);
    EXPECT_EQ(service.Difficulty(), 0);
}

TEST(RandomStreams, AllStartFromTheSeedAndDoNotDisturbEachOther) {
    Runtime runtime;
    RandomService random;
    random.SetSeed(42);
    const float first = random.Next("A"), second = random.Next("A"), shared = random.Next();
    EXPECT_NE(first, second);
    // Both names start from the same seed, and the two draws from A have not moved B.
    EXPECT_EQ(random.Next("B"), first);
    // Adding a known name again rewinds that stream alone, so B goes on to its second number.
    random.AddNewRandomGenerator("A");
    EXPECT_EQ(random.Next("A"), first);
    EXPECT_EQ(random.Next("B"), second);
    random.SetSeed(42);
    EXPECT_EQ(random.Next("B"), first);
    EXPECT_EQ(random.Next(), shared);

    // Every machine draws the same: these numbers are what a recorded run replays.
    random.SetSeed(42);
    EXPECT_EQ(first, 0.7415648698806763f);
    for (const int expected : {413, 291, 858}) EXPECT_EQ(random.RandomRange("C", 0, 1000), expected);
    EXPECT_EQ(random.RandomRange("C", 5, 5), 5);
}

}  // namespace
