/*
 * Drives the services that meet the device: launch links, review prompts, photos and the native
 * calls that answer by callback or message. ReturningPlayerTest writes the save files first and
 * then launches a whole session on them, as often as a test needs; its tests look at the splash,
 * the save data and the preferences. The tests of ScreenshotManager and NativeUtils use a bare
 * runtime instead, where Outcome turns a pair of callbacks into a text to compare.
 */
#include <gtest/gtest.h>

#include "app/startup/Services.h"
#include "app/view/AppStartup.h"
#include "platform/device/Device.h"
#include "platform/device/Gallery.h"
#include "platform/device/Preferences.h"
#include "platform/device/UserFolders.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "playtest/Session.h"
#include "progression/tutorial/TutorialService.h"
#include "services/device/BK_AndroidNative.h"
#include "services/device/NativeUtils.h"
#include "services/device/ScreenshotManager.h"
#include "services/save/DeepLinkPayload.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"
#include "services/save/ReviewService.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

/// A device on which the player of slot 1 has finished the tutorial and played last.
class ReturningPlayerTest : public testing::Test {
protected:
    ReturningPlayerTest() {
        Files::Write(data / "save.json", R"({"LastUsedProfile":1})");
        Files::Write(data / "userprofile1.json", R"({"ProfileID":1,"Created":true,"TutorialStep":99})");
    }

    /// Returns during the splash, once the packs are taken in.
    void Launch(const std::string& link = {}, Date date = {}) {
        game.reset();
        game.emplace(playtest::SessionOptions{
            .Runtime = {.DataFolder = data.Location, .StartDate = date, .LaunchAddress = link}, .Render = false});
        game->Wait(4);
        splash = Scenes::FindFirst<AppStartup>();
    }

    TemporaryFolder data;
    std::optional<playtest::Session> game;
    Ref<AppStartup> splash;
};

TEST_F(ReturningPlayerTest, ALaunchLinkReplacesTheTitleAndIsPlayedAsTheLastPlayer) {
    // A value ends at the second equals sign, so abc=x is read as abc, and the first forceStoreID
    // wins over the one with again.
    Launch("dovorave://targetScene=ShopView&forceStoreID=abc=x&forceStoreID=again");
    EXPECT_EQ(Services::Save()->ActiveProfile()->ProfileID, 1);
    EXPECT_EQ(splash->overrideTargetScene, "ShopView");
    EXPECT_EQ(splash->overridePayload.Require<DeepLinkPayload>().passedParameters.at("forceStoreID"), "abc");
}

TEST_F(ReturningPlayerTest, LinksLeadOnlyToViewsThatLoad) {
    Launch();
    // An empty target means that the link sets no view. Location 99 and the overlong number name
    // no place, an unknown vehicle still leads to the shop, and the separator after dovorave may
    // be missing. Scenes such as AppStartup or ../x are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"dovorave://targetLocation=canal", "CharacterHubView"},
        {"dovorave://targetLocation=99", ""},
        {"dovorave://targetVehicle=unknown", "ShopView"},
        {"dovorave://targetCharacter=Tavrick", ""},
        {"dovorave&targetScene=TitleView", "TitleView"},
        {"other://targetScene=ShopView", ""},
        {"dovorave://targetScene=AppStartup", ""},
        {"dovorave://targetScene=LoadingView&targetScene=ErrorPopup&targetScene=../x", ""},
        {"dovorave://&&=&targetScene&targetCharacter=&targetLocation=99999999999999999999\xff{}", ""},
    };
    for (const auto& [link, target] : cases) {
        Device::AddressReceived().Raise(link);
        // Reading and clearing in one go keeps the view of one case from passing as the result of
        // the next.
        EXPECT_EQ(std::exchange(splash->overrideTargetScene, ""), target) << link;
    }
    // The character link named no view but did select Tavrick, and the later bad locations did not
    // replace Canal.
    EXPECT_EQ(Services::Data()->SelectedCharacter, GameCharacter::Tavrick);
    EXPECT_TRUE(Services::Data()->ForceLocation);
    EXPECT_EQ(Services::Data()->LocationToForce, LocationType::Canal);

    Services::TutorialService()->ResetTutorialSteps();
    Device::AddressReceived().Raise("dovorave://targetScene=ShopView");
    EXPECT_EQ(splash->overrideTargetScene, "");
}

TEST_F(ReturningPlayerTest, IsAskedForAReviewThreeTimesAtMostAndTwoWeeksApart) {
    const Date first = std::chrono::sys_days(2030y / 1 / 1);
    const auto promptsAfter = [&](int days) {
        // Each launch gets its own clock. The added minutes put day 14 at 14 days and 14 minutes
        // after the first prompt, just past two weeks.
        Launch("dovorave://", first + std::chrono::days(days) + std::chrono::minutes(days));
        Services::ReviewService()->RequestReview();
        return Preferences::GetInt("reviewPromptCount");
    };
    // Day 13 is too early and day 14 brings prompt 2. A clock set back to day -30 asks nothing.
    // Day 28 is counted from day 14, so prompt 3 comes, and day 400 meets the limit.
    for (const auto& [days, prompts] : {std::pair{0, 1}, {13, 1}, {14, 2}, {-30, 2}, {28, 3}, {400, 3}}) {
        EXPECT_EQ(promptsAfter(days), prompts) << days;
    }
    Preferences::SetString("timeSinceLastPrompt", "last Tuesday");
    Preferences::Save();
    EXPECT_EQ(promptsAfter(800), 3);
}

/// Runs a few frames and tells which of a request's two callbacks were called.
template <class Request>
std::string Outcome(Request request) {
    // Shared with both callbacks, so that one called after this function has returned still has a
    // string to write to.
    const auto calls = std::make_shared<std::string>();
    // Appending makes repeats visible: two answers would give successsuccess, and none leaves the
    // text empty.
    request([calls] { *calls += "success"; }, [calls] { *calls += "failure"; });
    for (int frame = 0; frame < 5; ++frame) Runtime::Step();
    return *calls;
}

TEST(ScreenshotManager, APhotoLandsInTheGalleryOrIsReportedAsAFailure) {
    Runtime runtime;
    const Ref<Node> node = Node::Create("Camera");
    node->SetTag("MainCamera");
    node->Add<Camera>();
    const Ref<ScreenshotManager> manager = node->Add<ScreenshotManager>();
    const auto takePhoto = [&](Callback<> taken, Callback<> failed) {
        manager->TakePhotoAndSaveToCameraRoll(taken, failed);
    };
    Screen::SetWindowSize(100, 1000);

    EXPECT_EQ(Outcome(takePhoto), "success");
    const Path photo = *std::filesystem::directory_iterator(Gallery::Folder());
    EXPECT_EQ(photo.extension(), ".png");
    EXPECT_EQ(Bitmap::Decode(*Files::Read(photo))->Width, Screen::Width());

    Files::Remove(Gallery::Folder());
    Files::Write(Gallery::Folder(), "a file where the folder should be");
    EXPECT_EQ(Outcome(takePhoto), "failure");
}

TEST(NativeUtils, GrantsStorageAndAnswersByMessage) {
    Runtime runtime;
    const Ref<NativeUtils> native = Node::Create("NativeUtils")->Add<NativeUtils>();
    EXPECT_EQ(Outcome([&](Callback<> yes, Callback<> no) { native->HasCameraRollAccessAndRequest(yes, no); }),
              "success");
    EXPECT_EQ(Outcome([&](Callback<> yes, Callback<> no) { native->HasCameraAccess(yes, no); }), "failure");
    EXPECT_THROW(native->HasCameraAccess({}), CheckFailure);

    const auto savePdf = [&](Callback<> yes, Callback<> no) { native->SavePDF(Files::DataFolder(), "a.pdf", yes, no); };
    // Nothing named a.pdf exists yet, so the first try fails; once it is written, the same request
    // puts a copy into the downloads.
    EXPECT_EQ(Outcome(savePdf), "failure");
    Files::Write(Files::DataFolder() / "a.pdf", "page");
    EXPECT_EQ(Outcome(savePdf), "success");
    EXPECT_EQ(Files::Read(UserFolders::Downloads() / "a.pdf"), "page");

    EXPECT_EQ(BK_AndroidNative::CallStaticString("NoSuchClass", "GetInternalFilesDir"), "");
}

TEST(NativeUtils, EveryNativeMethodAndAnswerHasItsStandIn) {
    Runtime runtime;
    std::vector<std::string> unknown;
    // Collects lines by their wording, so these two phrases must match what the log says of an
    // unknown name; otherwise the list stays empty and the test proves nothing. It listens before
    // NativeUtils is made, to hear its start too.
    const LogListener listener([&](LogLevel, std::string_view line) {
        const bool unknownName = line.find("no native class") != line.npos || line.find("has no method") != line.npos;
        if (unknownName) unknown.emplace_back(line);
    });
    const Ref<NativeUtils> native = Node::Create("NativeUtils")->Add<NativeUtils>();
    const std::string picture = Files::DataFolder() / "photo.png";
    Files::Write(picture, Bitmap(2, 2).EncodePng());

    for (const auto& call :
         {&BK_AndroidNative::SaveImage, &BK_AndroidNative::SaveVideo, &BK_AndroidNative::SendToPrinter}) {
        call(picture);
    }
    for (const auto& call : {&BK_AndroidNative::ShowLoadingSpinner, &BK_AndroidNative::HideLoadingSpinner,
                             &BK_AndroidNative::RequestCameraAccess, &BK_AndroidNative::RequestCameraRollAccess}) {
        call();
    }
    EXPECT_EQ(BK_AndroidNative::GetCameraOrientation(), 0);
    EXPECT_TRUE(BK_AndroidNative::HasCameraRollAccess());
    for (const auto& folder : {BK_AndroidNative::GetInternalFilesDir(), BK_AndroidNative::GetExternalFilesDir(),
                               BK_AndroidNative::GetExternalStoragePublicDirectory()}) {
        EXPECT_FALSE(folder.empty());
    }

    // A desktop test shows no dialog, so each popup is declined.
    EXPECT_EQ(Outcome([&](Callback<> yes, Callback<> no) { native->ShowNativePopup("", "", "", "", yes, no); }),
              "failure");
    // The first call hands over the callbacks, the second names the node and method that get the
    // answer, so the node must be called NativeUtils. Two saves are asked for, yet the callback
    // may run once only, or the text would double.
    EXPECT_EQ(Outcome([&](Callback<> yes, Callback<> no) {
                  native->SaveExistingToCameraRoll(picture, "image/png", yes, no);
                  BK_AndroidNative::SaveToCameraRoll("NativeUtils", "HandleNativeCallback", picture, "image/png");
              }),
              "success");
    EXPECT_EQ(unknown, std::vector<std::string>());
}

}  // namespace
