#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/core/Json.h"
#include "runner/RunFixture.h"

class GameView;

namespace {

using PlaytestTest = RunFixture;

TEST_F(PlaytestTest, AutoplayStopsAtTheMissionsQuestionUnlessItPlaysOn) {
    StartRun();
    CompleteMission();
    double start = Time::Clock();
    Play("autoplay 20");
    EXPECT_EQ(_engine->CurrentState(), State::MissionComplete);
    EXPECT_LT(Time::Clock() - start, 10);

    start = Time::Clock();
    Play("autoplay 20 on");
    EXPECT_EQ(_engine->CurrentState(), State::Running);
    EXPECT_GE(Time::Clock() - start, 20);
    EXPECT_FALSE(Services::View()->ArePopupsShowing());
}

TEST_F(PlaytestTest, StatsKeepTheFramesUnderAWipeApart) {
    Services::View()->RequestView<GameView>();
    ASSERT_TRUE(_session.WaitUntil([] { return Services::View()->IsTransitionShowing(); }, 5));
    _session.TakeStats();
    Play("until GameView");
    const Json wipe = *ParseJson(_session.TakeStats());
    Play("wait 1");
    const Json after = *ParseJson(_session.TakeStats());

    // The frame that `until` stops on is the first without the wipe, and so the first of the run's own.
    EXPECT_EQ(wipe["frames"], 1);
    EXPECT_GT(wipe["wipe_frames"], 30);
    EXPECT_EQ(after["frames"], 30);
    EXPECT_EQ(after["wipe_frames"], 0);
}

}  // namespace
