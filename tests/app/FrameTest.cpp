#include <gtest/gtest.h>

#include "app/framework/BrackenBehaviour.h"
#include "app/framework/GameState.h"
#include "app/util/BK_Globals.h"
#include "app/view/DeepLinkService.h"
#include "app/view/ErrorPopup.h"
#include "app/view/SpriteMaskTransition.h"
#include "app/view/ViewManager.h"
#include "hub/title/TitleView.h"
#include "localisation/CMS.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "playtest/Sight.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "shop/DownloadingAssetsOverlay.h"
#include "shop/ParentsGatePopup.h"
#include "support/GameFixture.h"

namespace {

/// Notes what the app state passes on, and counts its delayed calls.
class Listener : public BrackenBehaviour {
public:
    std::vector<int> Presses, Releases;
    int Calls = 0;

    void HandleInputDown(const TrackerPtr& tracker) override { Presses.push_back(tracker->FingerId()); }
    void HandleInputUp(const TrackerPtr& tracker) override { Releases.push_back(tracker->FingerId()); }
    void Count() { ++Calls; }

    PLATFORM_COMPONENT(Listener, BrackenBehaviour, ())
};

/// The real game, from its first frame.
class Frame : public GameFixture {
protected:
    Frame() { Restart(); }

    static ViewManager& Views() { return *Services::View(); }
    /// False too while a new start has not yet reached the view manager.
    static bool Settled(std::string_view view) {
        return Services::View() && Views().GetActiveScene() == view && !Views().IsChangingView() &&
               !Views().IsTransitionShowing();
    }
    void Await(std::string_view view) {
        ASSERT_TRUE(_session->WaitUntil([view] { return Settled(view); }, 10)) << view;
    }
    void AwaitTitle() { Await("TitleView"); }
    template <class Popup>
    void AwaitPopup() {
        ASSERT_TRUE(
            _session->WaitUntil([] { return Views().GetPopup<Popup>() && Views().GetPopup<Popup>()->IsShown(); }, 5));
    }

    /// A finger that has lain still on the screen for `seconds`.
    static TrackerPtr Finger(int id, float seconds) {
        const auto tracker = std::make_shared<InputTracker>(id, Vec3(100, 100, 0), nullptr);
        for (float held = 0; held < seconds; held += Time::Delta()) tracker->UpdateTracker(Vec3(100, 100, 0));
        return tracker;
    }
};

TEST(Boot, AServiceMissingFromTheBootSceneEndsTheStartWithItsName) {
    TemporaryFolder data;
    playtest::Session game({.Runtime = {.DataFolder = data.Location}, .Render = false});
    Scenes::FindFirst<DeepLinkService>()->GetNode().DestroyImmediate();
    game.Allow("The boot scene has no DeepLinkService");
    EXPECT_THROW(game.Wait(1), playtest::StepFailure);
    EXPECT_EQ(Runtime::QuitRequest(), EXIT_FAILURE);
    EXPECT_FALSE(Services::Sound()->BGChannel->IsPlaying(Sounds::mainMusicIntro));
}

TEST_F(Frame, TheSplashPlaysItsMusicThenGivesWayToTheTitleWithoutAWipe) {
    _session->Wait(0.5f);
    EXPECT_EQ(Views().GetActiveScene(), "AppStartup");
    EXPECT_TRUE(Services::Sound()->BGChannel->IsPlaying(Sounds::mainMusicIntro));
    EXPECT_EQ(BK_Globals::PLATFORM_ID, BK_BuildPlatforms::GooglePlay);

    // Two pages of 2.3 seconds each.
    float seconds = 0.5f;
    bool wiped = false;
    ASSERT_TRUE(_session->WaitUntil(
        [&] {
            seconds += playtest::Session::kFrameSeconds;
            wiped |= Views().IsTransitionShowing();
            return Views().IsChangingView();
        },
        10));
    EXPECT_NEAR(seconds, 4.6f, 0.2f);
    AwaitTitle();
    EXPECT_FALSE(wiped);
    EXPECT_FALSE(Scenes::Find("AppStartup"));
}

/// Of a single colour, but for a step or two of rounding.
bool IsFlat(const Bitmap& picture) {
    constexpr int kRounding = 2;
    const uint8_t* first = picture.Row(0);
    for (size_t i = 0; i < picture.Pixels.size(); ++i) {
        if (std::abs(picture.Pixels[i] - first[i % picture.Channels]) > kRounding) return false;
    }
    return true;
}

TEST(Splash, HandsOverToTheTitleWithoutAFlatFrameBetween) {
    TemporaryFolder data;
    playtest::Session game({.Runtime = {.DataFolder = data.Location, .Seed = 1}, .Size = {320, 180}});
    ASSERT_TRUE(game.WaitUntil([] { return Services::View() && Services::View()->IsChangingView(); }, 10));
    // From the title's request through its cover's fade.
    constexpr float kHandover = 1.5f;
    int flat = 0;
    float seconds = 0;
    game.WaitUntil(
        [&] {
            flat += IsFlat(Graphics::CaptureScreen());
            return (seconds += playtest::Session::kFrameSeconds) >= kHandover;
        },
        kHandover + 1);
    EXPECT_EQ(Services::View()->GetActiveScene(), "TitleView");
    EXPECT_EQ(flat, 0);
    // The cover goes with its print: nothing of it stays over the title.
    const Ref<TitleView> title = Scenes::FindFirst<TitleView>();
    ASSERT_TRUE(title);
    EXPECT_TRUE(game.WaitUntil(
        [&] {
            return std::ranges::all_of(title->Overlay->GetNode().GetAllInChildren<Image>(),
                                       [](const Ref<Image>& cover) { return cover->Tint.a <= 0; });
        },
        1));
}

// While the hero's cover closes and opens, the screen below it is drawn only where it shows, and its background not at
// all while the hole takes in the whole screen, and it looks just as if both were drawn whole, on a wide window, a
// squarer one and a longer one.
class HeroCover : public testing::TestWithParam<glm::ivec2> {};

INSTANTIATE_TEST_SUITE_P(WindowShapes, HeroCover,
                         testing::Values(glm::ivec2(320, 180), glm::ivec2(256, 192), glm::ivec2(400, 180)),
                         [](const testing::TestParamInfo<glm::ivec2>& size) {
                             return std::to_string(size.param.x) + "x" + std::to_string(size.param.y);
                         });

TEST_P(HeroCover, DrawsTheScreenBelowOnlyThroughItsHoleAndLooksTheSame) {
    TemporaryFolder data;
    playtest::Session game({.Runtime = {.DataFolder = data.Location, .Seed = 1}, .Size = GetParam()});
    playtest::RunScript(game,
                        "until TitleView\nwait 3\ntap PlayButton\nuntil ProfileSelectView\ntap ProfileIcon5\n"
                        "until CharacterHubView\nwait 1\ntap StartRunButton");
    int limited = 0, hidden = 0, differing = 0, uncovered = 0;
    EXPECT_TRUE(game.WaitUntil(
        [&] {
            const Ref<SpriteMaskTransition> cover = Scenes::FindFirst<SpriteMaskTransition>();
            const Ref<Camera> camera = cover ? cover->Find<Camera>("Camera") : nullptr;
            if (!camera) return playtest::IsScreenShown("GameView");
            const Ref<SpriteRenderer> background = cover->Find<SpriteRenderer>("BG");
            const bool leftOut = !background->Enabled();
            const Rect opening = std::exchange(camera->Opening, kWholeScreen);
            background->SetEnabled(true);
            const Bitmap whole = Graphics::CaptureScreen();
            camera->Opening = opening;
            background->SetEnabled(!leftOut);
            differing += Graphics::CaptureScreen().Pixels != whole.Pixels;
            limited += opening != kWholeScreen;
            hidden += opening.Empty();
            uncovered += leftOut;
            return false;
        },
        10));
    EXPECT_EQ(differing, 0);
    EXPECT_GT(limited, hidden);
    EXPECT_GT(hidden, 0);
    EXPECT_GT(uncovered, 0);
}

TEST_F(Frame, ViewsChangeBehindTheWipeEvenWithTimeStoppedAndIgnoreRequestsMeanwhile) {
    AwaitTitle();
    const Ref<BaseView> title = Views().CurrentView();
    Views().RequestView("ProfileSelectView", {}, true, true, true);
    bool wiped = false;
    ASSERT_TRUE(_session->WaitUntil(
        [&] {
            wiped |= static_cast<bool>(Scenes::Find("VideoWipeTransition"));
            // Taps on the old view while it goes must not start another move.
            if (Views().CurrentView() == title) {
                Views().GoBack();
                Views().RequestView("ShopView", {}, true, true, true);
            }
            return Settled("ProfileSelectView");
        },
        10));
    EXPECT_TRUE(wiped);
    EXPECT_FALSE(Scenes::Find("VideoWipeTransition"));
    EXPECT_FALSE(Scenes::Find("TitleView"));

    // Leaving a paused run starts the wipe with time stopped.
    Time::SetScale(0);
    Views().GoBack();
    Await("TitleView");
    Time::SetScale(1);
    EXPECT_FALSE(Scenes::Find("ProfileSelectView"));
    EXPECT_EQ(Views().GetPreviousScene(), "ProfileSelectView");
}

TEST_F(Frame, AViewThatFailsToLoadLeadsToTheTitle) {
    AwaitTitle();
    Views().RequestView("ProfileSelectView", {}, true, true, true);
    Await("ProfileSelectView");
    _session->Allow("NoSuchView");
    Views().RequestView("NoSuchView", {}, true, true, true);
    Await("TitleView");
    EXPECT_FALSE(Scenes::Find("ProfileSelectView"));
    EXPECT_FALSE(Scenes::Find("VideoWipeTransition"));
}

TEST_F(Frame, PopupsQueueAndEachOpensWithItsOwnPayload) {
    AwaitTitle();
    int closed = 0;
    std::vector<std::string> created;
    const Callback<ErrorPopup&> noteCreated = [&](ErrorPopup& popup) { created.emplace_back(popup.GetTypeName()); };
    Views().RequestPopup<ErrorPopup>(ErrorPopupVO{"purchase_error_body", [&] { ++closed; }}, noteCreated);
    _session->Allow("NoSuchPopup");
    Views().RequestPopup("NoSuchPopup", {}, {});
    Views().RequestPopup<ParentsGatePopup>();
    // Already on its way: only its callback counts, and only with that popup.
    Views().RequestPopup<ErrorPopup>(ErrorPopupVO{"screenshot_error_message", {}}, noteCreated);
    EXPECT_TRUE(Views().IsPopupShowingOrQueued<ErrorPopup>());

    ASSERT_TRUE(_session->WaitUntil([] { return static_cast<bool>(Views().GetPopup<ErrorPopup>()); }, 3));
    const Ref<ErrorPopup> error = Views().GetPopup<ErrorPopup>();
    EXPECT_EQ(created, std::vector<std::string>(2, "ErrorPopup"));
    EXPECT_EQ(error->Find<Text>("UICanvas/SafeArea/Panel/ErrorMessage")->GetText(),
              Services::CMS()->GetText("purchase_error_body"));

    // Taps while it opens are ignored, and so is its close callback.
    error->Close();
    EXPECT_EQ(closed, 0);
    AwaitPopup<ErrorPopup>();
    error->Close();
    error->Close();
    EXPECT_EQ(closed, 1);

    AwaitPopup<ParentsGatePopup>();
    EXPECT_FALSE(Scenes::Find("ErrorPopup"));
    EXPECT_FALSE(Scenes::Find("NoSuchPopup"));
    Views().RequestPopupClose<ParentsGatePopup>();
    ASSERT_TRUE(_session->WaitUntil([] { return !Scenes::Find("ParentsGatePopup"); }, 3));
    EXPECT_FALSE(Views().ArePopupsShowing());
    EXPECT_EQ(closed, 1);
}

TEST_F(Frame, TheDownloadOverlayGoesOnAfterASuccessOrOnceTheNewsOfAFailureIsClosed) {
    AwaitTitle();
    int completed = 0;
    Ref<DownloadingAssetsOverlay> overlay;
    Views().RequestOverlay<DownloadingAssetsOverlay>(DownloadingAssetsOverlayVO{[&] { ++completed; }},
                                                     [&](DownloadingAssetsOverlay& shown) { overlay = shown; });
    // Nothing is missing on this device.
    ASSERT_TRUE(_session->WaitUntil([&] { return completed == 1; }, 5));
    ASSERT_TRUE(overlay);

    overlay->HandleDownloadAssetsComplete(false);
    AwaitPopup<ErrorPopup>();
    EXPECT_EQ(Views().GetPopup<ErrorPopup>()->Find<Text>("UICanvas/SafeArea/Panel/ErrorMessage")->GetText(),
              Services::CMS()->GetText("purchase_error_body"));
    EXPECT_EQ(completed, 1);
    Views().RequestPopupClose<ErrorPopup>();
    EXPECT_EQ(completed, 2);

    Views().RequestOverlayClose<DownloadingAssetsOverlay>();
    ASSERT_TRUE(_session->WaitUntil([] { return !Scenes::Find("DownloadingAssetsOverlay"); }, 3));
    EXPECT_EQ(Views().OverlayCount(), 0);
}

TEST_F(Frame, OneFingerAtATimeReachesTheBehaviours) {
    AwaitTitle();
    const Ref<Listener> listener = Node::Create("Listener")->Add<Listener>();
    _session->Step();
    GameState& state = *Services::State();

    // A hand resting on the screen gives way to a second finger, in the next frame.
    const TrackerPtr resting = Finger(10, 0.6f), second = Finger(11, 0);
    state.InternalInputDown(resting);
    state.InternalInputDown(second);
    EXPECT_EQ(listener->Presses, std::vector{10});
    _session->Step();
    EXPECT_EQ(listener->Presses, (std::vector{10, 11}));
    state.InternalInputUp(resting);
    state.InternalInputUp(second);
    EXPECT_EQ(listener->Releases, std::vector{11});

    // A finger that lifts before it can take over leaves the way open for the next.
    const TrackerPtr quick = Finger(12, 0), third = Finger(13, 0);
    state.InternalInputDown(Finger(14, 0.6f));
    state.InternalInputDown(quick);
    quick->KillTracker();
    state.InternalInputUp(quick);
    _session->Step();
    state.InternalInputDown(third);
    EXPECT_EQ(listener->Presses, (std::vector{10, 11, 14, 13}));
    state.InternalInputUp(third);

    // A finger beside one that has only just gone down is ignored for good.
    const TrackerPtr first = Finger(15, 0), beside = Finger(16, 0);
    state.InternalInputDown(first);
    state.InternalInputDown(beside);
    _session->Step();
    state.InternalInputUp(first);
    state.InternalInputUp(beside);
    EXPECT_EQ(listener->Presses, (std::vector{10, 11, 14, 13, 15}));
    EXPECT_EQ(listener->Releases, (std::vector{11, 13, 15}));
}

TEST_F(Frame, ADelayedCallReplacesItsPendingTwinAndWaitsOutAPause) {
    AwaitTitle();
    const Ref<Listener> listener = Node::Create("Listener")->Add<Listener>();
    _session->Step();
    listener->DelayedCall(&Listener::Count, 2);
    _session->Wait(1);
    listener->DelayedCall(&Listener::Count, 2);
    _session->Wait(1.5f);
    EXPECT_EQ(listener->Calls, 0);

    Services::State()->PauseGame(true);
    _session->Wait(1);
    EXPECT_EQ(listener->Calls, 0);
    Services::State()->PauseGame(false);
    _session->Wait(1);
    EXPECT_EQ(listener->Calls, 1);

    listener->DelayedCall(&Listener::Count, 0);
    EXPECT_EQ(listener->Calls, 2);
}

}  // namespace
