/*
 * Drives tweens through a real runtime in frames of a tenth of a second and compares the node's
 * position, scale or rotation with values worked out by hand. Callbacks append short names to one
 * string, so a single comparison shows which of them ran, how often and in what order. A tween's
 * handle is also read as a condition, which turns false once the tween is over or could not be
 * made.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "platform/Platform.h"

using namespace platform;

namespace {

struct TweenTest : testing::Test {
    // Declared before the node, so it exists when the node is created and is destroyed after it.
    Runtime runtime;
    Ref<Node> node = Node::Create("Target");
    std::string calls;

    static void Pass(float seconds) {
        // Rounding keeps the count of frames right when a float product lands just under a whole
        // number.
        for (int i = RoundToInt(seconds * 10); i > 0; --i) Runtime::Step(0.1f);
    }
    Callback<> Note(const char* call) {
        return [this, call] { calls += call; };
    }
    float X() const { return node->LocalPosition().x; }
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndTheLaterOfTwoWins) {
    Tween::LocalMoveX(node, -50, 5);
    const Tween later =
        Tween::LocalMoveX(node, 10, 1).Delay(0.45f).OnStart(node, [this] { node->SetLocalPosition({2, 0, 0}); });
    node->SetActive(false);
    Pass(0.9f);
    // After 0.9 seconds less the delay of 0.45, the later tween is 0.45 of the way from 2 to 10.
    // It starts from 2 because OnStart moves the node before the start is read. The node being
    // inactive does not hold it up.
    EXPECT_NEAR(X(), 2 + 8 * Evaluate(Ease::OutQuad, 0.45f), 1e-3f);
    Pass(0.6f);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(later);
}

TEST_F(TweenTest, ItsTimeStartsAtTheFrameItIsMadeInWhereverInTheFrame) {
    const Ref<Node> later = Node::Create("Later");
    Tween::LocalMoveX(node, 10, 1).Eased(Ease::Linear);
    // Made in the next frame's update, it is one frame behind, as a routine's wait started there would be.
    bool made = false;
    Runtime::On(Phase::Update, [&] {
        // The exchange returns false only on the first update, so one tween is made. It gets four
        // of the five frames and reaches 4, while the other reaches 5.
        if (!std::exchange(made, true)) Tween::LocalMoveX(later, 10, 1).Eased(Ease::Linear);
    });
    Pass(0.5f);
    EXPECT_NEAR(X(), 5, 1e-3f);
    EXPECT_NEAR(later->LocalPosition().x, 4, 1e-3f);
}

TEST_F(TweenTest, LoopsOfEachKind) {
    struct Case {
        Loop Kind;
        float Midway, End;
    };
    for (const Case c : {Case{Loop::Restart, 2, 10}, Case{Loop::Yoyo, 8, 0}, Case{Loop::Add, 12, 20}}) {
        // Each case must start from 0: left at 10 by Restart, the Yoyo case would have no distance
        // to cover.
        node->SetLocalPosition(Vec3(0));
        Tween::LocalMoveX(node, 10, 1).Eased(Ease::Linear).Loops(2, c.Kind);
        // This is 0.2 into the second lap: Restart is at 2 again, Yoyo is on its way back at 8,
        // and Add goes on from 10 to 12.
        Pass(1.2f);
        EXPECT_NEAR(X(), c.Midway, 1e-3f);
        Pass(0.8f);
        EXPECT_NEAR(X(), c.End, 1e-3f);
    }
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenFromItsOwnCallback) {
    // The node goes while its tweens are being updated, so neither this tween nor the next may
    // touch it or report completion afterwards.
    Tween::Scale(node, 2, 0.1f).OnUpdate(node, [this] { node->DestroyImmediate(); }).OnComplete(Note("first"));
    Tween::Scale(node, 3, 0.1f).OnComplete(Note("second"));
    Pass(0.5f);
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(Tween::Scale(node, 1, 1));
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedTo) {
    Tween::LocalMoveX(node, 5, 1).OnComplete(Note("dropped")).Kill();
    Tween::LocalMoveX(node, 7, 1).Delay(3).OnComplete(Note("finished"));
    // Finishing skips the delay of 3 seconds that has not run yet: the node is at 7 at once. The
    // later wait shows that the callback does not come a second time.
    Tween::KillAll(node, Finish::Yes);
    EXPECT_EQ(X(), 7);
    Pass(5);
    EXPECT_EQ(calls, "finished");
}

TEST_F(TweenTest, OnlyRealTimeRunsAtScaleZeroAndPauseAllSparesLaterTweens) {
    Time::SetScale(0);
    Tween::LocalMoveX(node, 1, 0.2f).OnComplete(Note("game "));
    Tween::Scale(node, 2, 0.2f).RealTime().OnComplete(Note("real "));
    Pass(1);
    Time::SetScale(1);
    // Catches the game tween, which has not moved at scale zero. The next one is made after the
    // pause and therefore runs, and the first completes only after ResumeAll.
    Tween::PauseAll();
    Tween::Scale(node, 2, 0).OnComplete(Note("later "));
    Pass(1);
    Tween::ResumeAll();
    Pass(1);
    EXPECT_EQ(calls, "real later game ");
}

TEST_F(TweenTest, SequenceCountsDelaysAndCarriesSpareTimeOver) {
    // The first part takes 0.02 of delay and 0.02 of movement, so 0.06 of the first frame is left
    // for the second move, which goes from 1 to 1.06. The empty sequence below completes in that
    // same frame.
    Tween::Sequence(node)
        .Append(Tween::LocalMoveX(node, 1, 0.02f).Delay(0.02f).OnStart(Note("a")))
        .AppendCallback(Note("b"))
        .Append(Tween::LocalMoveX(node, 2, 1).Eased(Ease::Linear))
        .Join(Tween::Scale(node, 2, 0.5f).OnComplete(Note("c")))
        .OnComplete(Note("d"));
    Tween::Sequence(node).OnComplete(Note("-"));
    Pass(0.1f);
    EXPECT_EQ(calls, "ab-");
    EXPECT_NEAR(X(), 1.06f, 1e-3f);
    Pass(1);
    EXPECT_EQ(calls, "ab-cd");
}

TEST_F(TweenTest, RestartingSequenceRewindsItsParts) {
    Tween::Sequence(node)
        .Append(Tween::LocalMoveX(node, 10, 1).Eased(Ease::Linear))
        .Append(Tween::Scale(node, 0, 1))
        .AppendCallback(Note("lap "))
        .Loops(Tween::kForever);
    // A lap lasts two seconds, so this is 0.3 into the third. The scale must be back at 1,
    // although each lap shrinks it to 0.
    Pass(4.3f);
    EXPECT_EQ(calls, "lap lap ");
    EXPECT_NEAR(X(), 3, 1e-3f);
    EXPECT_EQ(node->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessWholeTurnsAreAskedFor) {
    Tween::RotateZ(node, 340, 1).Eased(Ease::Linear);
    const Ref<Node> other = Node::Create("Other");
    Tween::Rotate(other, {0, 450, 0}, 1).Eased(Ease::Linear).WholeTurns();
    Pass(0.5f);
    // From 0 to 340 the short way is 20 degrees backwards, and half of it is -10, read as 350. The
    // whole turns go forwards through all 450, half of which is 225.
    EXPECT_NEAR(node->LocalEuler().z, 350, 0.1f);
    EXPECT_NEAR(other->Euler().y, 225, 0.1f);
}

TEST_F(TweenTest, PathKeepsItsSpeedOverUnevenLegs) {
    // With SpeedBased the 5 is units a second, so the ten units take two seconds. After one second
    // the node is at 5, on the second leg, although the legs are 3 and 7 long.
    const Tween path = Tween::Path(node, {{0, 0, 0}, {3, 0, 0}, {10, 0, 0}}, 5).SpeedBased().Eased(Ease::Linear);
    Pass(1);
    EXPECT_NEAR(X(), 5, 0.05f);
    Pass(1.1f);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(path);
}

}  // namespace
