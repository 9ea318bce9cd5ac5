/*
 * Builds small scenes from JSON, steps the runtime by hand in tenths of a second and checks where
 * animators, sequences and camera blends have got to. Node positions, logged messages and a string
 * of signal names serve as the evidence. Times in the authored clips are chosen around the step
 * length, so changing the step in Pass changes what the tests expect.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/animation/Animator.h"
#include "platform/animation/CameraBrain.h"
#include "platform/animation/Sequence.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/animation/SignalReceiver.h"
#include "platform/animation/VirtualCamera.h"
#include "support/AuthoredContent.h"

using namespace platform;

namespace {

struct MessageLog : Component {
    std::string Heard;
    Color Shade;
    void OnMessage(std::string_view message, std::string_view argument) override {
        Heard += std::string(message) + "(" + std::string(argument) + ")";
    }

    // Shade is listed so that a clip can key it as MessageLog.Shade; Heard is filled by messages
    // alone and stays off the list.
    PLATFORM_COMPONENT(MessageLog, Component, (Shade))
};

struct ExitCounter : StateHook {
    int Exits = 0;
    void OnStateExit() override { ++Exits; }

    PLATFORM_COMPONENT(ExitCounter, StateHook, ())
};

struct AnimationTest : testing::Test {
    Runtime runtime;

    static void Pass(float seconds) {
        // Rounding keeps a product such as 0.3f * 10 from losing a step to float error.
        for (int i = RoundToInt(seconds * 10); i > 0; --i) Runtime::Step(0.1f);
    }
    static Ref<Node> Make(std::string_view node) {
        AddContent("template", "Thing", node);
        return Instantiate("Thing");
    }
};

TEST_F(AnimationTest, ClipDrivesWhatItKeysAndRestartsOnActivation) {
    const Ref<Node> node = Make(R"({"MessageLog": {}, "Animator": {"Clip": {"Loop": true,
        "Tracks": {"Hand": {"offset.y": {"0": 0, "1": 10, "ease": "Linear"}, "active": {"0": true, "0.75": false}},
                   ".": {"MessageLog.Shade": {"0": "black", "1": "white"}}, "Absent": {"scale": 2}},
        "Events": {"0": "Begin", "0.55": "Play a b"}}},
        "children": [{"name": "Arm", "children": [{"name": "Hand", "position": [0, 1, 0]}]}]})");
    const Ref<Node> hand = node->Find("Arm/Hand");
    Pass(0.4f);
    // Moves x while the clip is running, to show that a track writes only the axis it keys. At 0.5
    // s the offset is 5 on top of the authored y of 1, so y is 6 and x stays 3.
    hand->SetLocalPosition({3, 0, 0});
    Pass(0.1f);
    EXPECT_NEAR(glm::distance(hand->LocalPosition(), Vec3(3, 6, 0)), 0, 1e-3f);
    EXPECT_NEAR(node->Get<MessageLog>()->Shade.g, 0.5f, 1e-3f);
    // The clip is now 1.8 s in, which is 0.8 s into its second round and past the key at 0.75 that
    // hides the hand. Both events have fired once in each round.
    Pass(1.3f);
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(node->Get<MessageLog>()->Heard, "Begin()Play(a b)Begin()Play(a b)");

    // Switching the node off and on starts the clip from 0: after 0.1 s the offset is 1, and y is
    // 2.
    node->SetActive(false);
    node->SetActive(true);
    Pass(0.1f);
    EXPECT_NEAR(hand->LocalPosition().y, 2, 1e-3f);
}

TEST_F(AnimationTest, TriggersWaitForAStateThatTakesThem) {
    const Ref<Node> node = Make(R"({"Animator": {"Controller": {"States": {
        "Run": {"Fade": 0},
        "Jump": {"Fade": 0, "Hook": "ExitCounter", "Clip": {"Tracks": {".": {"position.y": 2}}}},
        "Land": {"From": ["Jump"], "Next": "Run", "Clip": {"Length": 0.25}}},
        "Layers": {"Lean": {"States": {"Left": {"Clip": {"Tracks": {".": {"position.x": 4}}}}}}}}}})");
    const Ref<Animator> animator = node->Get<Animator>();
    // Land can be entered from Jump alone, so in Run its trigger is kept and not lost. It is taken
    // one step after Jump begins, without being set again.
    animator->SetTrigger("Land");
    Pass(0.3f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    animator->SetTrigger("Jump");
    animator->SetLayerWeight("Lean", 0.5f);
    Pass(0.1f);
    // The layer's x of 4 counts at its weight of 0.5 and gives 2, while y comes whole from Jump.
    EXPECT_EQ(node->LocalPosition(), Vec3(2, 2, 0));
    Pass(0.1f);
    EXPECT_EQ(animator->CurrentState(), "Land");
    EXPECT_EQ(animator->GetHook<ExitCounter>()->Exits, 1);
    Pass(0.4f);
    EXPECT_EQ(animator->CurrentState(), "Run");
    // Run has no clip, so y must go back to its authored value instead of staying where Jump left
    // it.
    EXPECT_EQ(node->LocalPosition().y, 0);
}

TEST_F(AnimationTest, BadTracksAndStatesAreReported) {
    const ErrorLines errors;
    // Four deliberate mistakes: an unknown next state, a misspelt property, a field of a component
    // the node lacks, and a key time that is no number. Each has to be named in the errors, not
    // just the first.
    Make(R"({"Animator": {"Controller": {"States": {"Idle": {"Next": "Nowhere",
        "Clip": {"Tracks": {".": {"postion": 1, "MessageLog.Hue": 1, "scale": {"soon": 1}}}}}}}}})");
    Pass(0.2f);
    for (const char* word : {"Nowhere", "postion", "Hue", "scale"}) EXPECT_NE(errors.Text.find(word), std::string::npos);
}

struct SequenceTest : AnimationTest {
    // Members are set up in this order before the constructor's body runs, and after the base
    // class has made the runtime that the nodes need.
    Ref<Node> node = Make(R"({"SequencePlayer": {}, "SignalReceiver": {}, "children": [{"name": "Prop"}]})");
    Ref<SequencePlayer> player = node->Get<SequencePlayer>();
    std::string heard;

    SequenceTest() {
        // The signals are written out of time order on purpose, and two share the time 0.02. Self
        // is active only up to 0.5, so the player's own node is hidden before signal d is due at
        // 1.
        AddContent("record", "Show", R"({"type": "Sequence",
            "Tracks": {"Self": {"Active": [[0, 0.5]]}, "Prop": {"Animate": {".": {"position.x": {"0": 9, "1": 0}}}}},
            "Signals": {"1": "d", "0": "a", "0.02": ["b", "c"]}})");
        for (const char* signal : {"a", "b", "c", "d"}) On(signal, [this, signal] { heard += signal; });
        player->Play(Assets::Load<Sequence>("Show"));
        player->Bind("Self", node);
        player->Bind("Prop", node->Find("Prop"));
    }
    void On(const char* signal, Callback<> reaction) { node->Get<SignalReceiver>()->AddReaction(signal, reaction); }
};

TEST_F(SequenceTest, EverySignalFiresOnceInOrderEvenAfterItHasHiddenItsPlayer) {
    // By the time d is heard, the tracks must already stand at their values for that moment, so x
    // has reached 0.
    On("d", [this] { EXPECT_EQ(node->Find("Prop")->LocalPosition().x, 0); });
    EXPECT_EQ(heard, "");
    Pass(0.1f);
    EXPECT_EQ(heard, "abc");
    Pass(2);
    EXPECT_EQ(heard, "abcd");
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(player->Playing());
}

TEST_F(SequenceTest, ASignalMayPauseItOrDestroyThePlayer) {
    // Signals b and c fall due in the same step. Pausing at b must hold c back until Resume, and
    // destroying the node at c must keep d from firing.
    On("b", [this] { player->Pause(); });
    On("c", [this] { node->DestroyImmediate(); });
    Pass(2);
    EXPECT_EQ(heard, "ab");
    player->Resume();
    Pass(2);
    EXPECT_EQ(heard, "abc");
}

TEST_F(AnimationTest, BrainBlendsToTheLatestRaisedOfTheHighestCameras) {
    const Ref<Node> rig = Make(R"({"CameraBrain": {"DefaultBlend": {"Seconds": 1, "Style": "Linear"}}})");
    const Ref<Node> hero = Node::Create("Hero");
    const Ref<VirtualCamera> chase = Node::Create("Chase")->Add<VirtualCamera>();
    const Ref<VirtualCamera> still = Node::Create("Still")->Add<VirtualCamera>();
    chase->Follow = hero;
    still->SetPriority(10);
    Pass(0.1f);
    // Equal priorities are settled by which was raised last, so the chase camera takes over from
    // the still one. Half of the one-second blend puts the rig at -5, midway between 0 and -10,
    // and the outgoing camera still counts as live.
    chase->SetPriority(10);
    Pass(0.5f);
    EXPECT_NEAR(rig->Position().z, -5, 1e-3f);
    EXPECT_TRUE(rig->Get<CameraBrain>()->IsLive(still));
    // With its target gone, the chase camera must keep its place, and the blend runs on to -10.
    hero->DestroyImmediate();
    Pass(0.6f);
    EXPECT_NEAR(rig->Position().z, -10, 1e-3f);
    EXPECT_FALSE(rig->Get<CameraBrain>()->IsLive(still));
}

}  // namespace
