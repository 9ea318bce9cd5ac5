#include <gmock/gmock.h>

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "app/view/ViewManager.h"
#include "boot/debugserver/DebugMenuCommand.h"
#include "platform/core/Json.h"
#include "platform/device/DeviceSettings.h"
#include "platform/scene/Template.h"
#include "runner/RunFixture.h"
#include "runner/engine/DebugInputRecorder.h"
#include "services/content/CharacterData.h"

class CharacterHubView;

namespace {

namespace Debug = Brackenloft::DebugServer;
using Direction = RunningCharacterInput::InputDirection;

class RecordedRun : public RunFixture {
protected:
    RecordedRun() { DeviceSettings::Get().DebugServer = true; }

    /// Swipes, and notes where the hero is once each move has settled.
    std::vector<float> SwipeAndFollow(const std::vector<std::string>& swipes) {
        std::vector<float> lanes;
        for (const std::string& swipe : swipes) {
            Play("swipe " + swipe + "\nwait 1");
            lanes.push_back(Place().x);
        }
        return lanes;
    }

    /// The hero's place each time a recorded input has been replayed and has settled.
    std::vector<float> FollowReplay(size_t inputs) {
        std::vector<float> lanes;
        for (size_t input = 0; input < inputs; ++input) {
            EXPECT_TRUE(_session.WaitUntil([&] { return _replayed.size() > input; }, 10)) << input;
            Play("wait 1");
            lanes.push_back(Place().x);
        }
        return lanes;
    }

    /// As a developer would, in the run's scene, which is held so that the edit outlives the scenes loaded before it.
    void PlaceOnTheEngine(const std::string& recording) {
        _runScene = Assets::Load<SceneData>("GameView");
        for (AssetPtr<Template>& root : _runScene->Roots) {
            if (!root->Data().contains("GameEngine")) continue;
            Json data = root->Data();
            data["GameEngine"]["DebugRecordedInput"] = {{"Text", recording}};
            root = MakeAsset<Template>(data);
        }
    }

    void BackToTheHub() {
        Services::View()->RequestView<CharacterHubView>();
        Play("until CharacterHubView");
    }

    AssetPtr<SceneData> _runScene;
    std::vector<float> _replayed;
    LogListener _replays{[this](LogLevel, std::string_view line) {
        constexpr std::string_view kReplayed = "Run recorded input : ";
        if (line.starts_with(kReplayed)) _replayed.push_back(std::stof(std::string(line.substr(kReplayed.size()))));
    }};
};

TEST_F(RecordedRun, ReplaysItsInputsAtTheirTimesWithTheRecordedHeroAndSeed) {
    EXPECT_FALSE(Debug::DebugMenuCommand::Call("SaveRecordedInput", {})) << "there is no run to save";
    StartRun(GameCharacter::Zephyrin);
    const std::vector<float> lanes = SwipeAndFollow({"left", "right", "right"});
    EXPECT_LT(lanes[0], lanes[1]);
    EXPECT_LT(lanes[1], lanes[2]);
    const int seed = Services::Random()->Seed();
    const std::optional<std::string> saved = Debug::DebugMenuCommand::Call("SaveRecordedInput", {});
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved, testing::StartsWith(R"({"RandomSeed":)"));
    EXPECT_THAT(*saved, testing::HasSubstr(R"("Record":[{"Direction":)"));
    const std::optional<DebugInputRecorder> recording = FromJson<DebugInputRecorder>(*saved);
    ASSERT_TRUE(recording);
    EXPECT_EQ(recording->RandomSeed, seed);
    EXPECT_EQ(recording->SelectedCharacter, GameCharacter::Zephyrin);
    ASSERT_EQ(recording->Record.size(), 3u);
    std::vector<float> times;
    for (const DebugInputRecord& record : recording->Record) times.push_back(record.Time);
    EXPECT_EQ(recording->Record[0].Direction, Direction::Left);
    EXPECT_EQ(recording->Record[2].Direction, Direction::Right);
    EXPECT_TRUE(std::ranges::is_sorted(times));
    BackToTheHub();

    // The recording goes on the engine of the next run, for which another hero has been chosen.
    PlaceOnTheEngine(*saved);
    StartRun(GameCharacter::Plumara);
    EXPECT_EQ(_engine->CharacterData()->CharacterName, GameCharacter::Zephyrin);
    EXPECT_EQ(Services::Random()->Seed(), seed);
    // Each settles a frame or two from where it did, as a swipe takes frames and a replayed input none.
    EXPECT_THAT(FollowReplay(3), testing::Pointwise(testing::FloatNear(0.01f), lanes));
    EXPECT_EQ(_replayed, times);

    // Nothing of the replay was recorded again.
    const std::optional<DebugInputRecorder> after =
        FromJson<DebugInputRecorder>(*Debug::DebugMenuCommand::Call("SaveRecordedInput", {}));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->Record.empty());
}

}  // namespace
