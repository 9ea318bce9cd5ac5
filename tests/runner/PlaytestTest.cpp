#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/core/Json.h"
#include "playtest/Sight.h"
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

TEST_F(PlaytestTest, StatsCountAsPlayOnlyTheFramesWithTheTrackRollingOnScreen) {
    StartRun();
    CompleteMission();
    const auto framesOf = [&](std::string_view script) {
        _session.TakeStats();
        Play(script);
        const Json stats = *ParseJson(_session.TakeStats());
        return std::pair{stats["frames"].get<int>(), stats["play_frames"].get<int>()};
    };

    // The mission's question is asked over the rolling track, so it counts as play; a pause holds the run under a
    // popup, and after a crash the track stands still while the hero falls.
    EXPECT_EQ(framesOf("wait 1"), std::pair(30, 30));
    ASSERT_TRUE(PlayUntil(State::MissionComplete, 10));
    ASSERT_TRUE(_session.WaitUntil([] { return playtest::PointOf("NoButton").has_value(); }, 5));
    EXPECT_EQ(framesOf("wait 1"), std::pair(30, 30));
    Play("tap NoButton\nwait 1\nback\nuntil PausePopup");
    EXPECT_EQ(framesOf("wait 1"), std::pair(30, 0));
    Play("tap CloseButton");
    ASSERT_TRUE(_session.WaitUntil(
        [&] { return _engine->CurrentState() == State::Running && !Services::View()->ArePopupsShowing(); }, 3));
    for (int i = 0; i < 20 && _engine->CurrentState() != State::RunOver; ++i) {
        AddObstacle(Actor().Position().x, 1, 0, 12);
        _session.Wait(0.2f);
    }
    ASSERT_EQ(_engine->CurrentState(), State::RunOver);
    EXPECT_EQ(framesOf("wait 0.5"), std::pair(15, 0));
}

}  // namespace
