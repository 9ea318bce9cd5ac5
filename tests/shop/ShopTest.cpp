/*
 * Drives the shop from a link or from the hub by scripted taps and checks its panels, the offers
 * in store, the gate for parents, the promotions and the analytics. The fixture gives the game a
 * content folder whose streaming files are a private copy, so a test first spoils or edits them,
 * then restarts the game to have them read, and then plays. Analytics are checked through the file
 * that the game writes, which each reading empties.
 */
#include <gmock/gmock.h>

#include "analytics/FirebaseTrackingManager.h"
#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "platform/core/Json.h"
#include "platform/input/Keyboard.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "playtest/Sight.h"
#include "services/save/GameData.h"
#include "shop/BrackenIAPManager.h"
#include "shop/IAPNotificationPopup.h"
#include "shop/ParentsGatePopup.h"
#include "support/GameFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kPack = "com.brackenloft.dovoravedavoda.";
const Path kCatalogue = "Store/storedata/GooglePlay/ShopData.com.brackenloft.dovoravedavoda.json";
// A fixed start makes the offer windows and the timestamps in the analytics come out the same on
// each run.
const Date kNoon = std::chrono::sys_days(std::chrono::year(2030) / 6 / 15) + std::chrono::hours(12);

/// The game past its tutorial, on a copy of the streaming files that a test may spoil.
class Shop : public GameFixture {
protected:
    Shop() {
        // All but the streaming folder is linked, which saves copying it. A write through a link
        // would change the shipped file, so tests must write under "streaming" alone, by way of
        // Streamed.
        const Path shipped = Files::ProgramFolder() / "content";
        for (const auto& part : std::filesystem::directory_iterator(shipped)) {
            if (part.path().filename() != "streaming") create_symlink(part, _content / part.path().filename());
        }
        copy(shipped / "streaming", _content / "streaming", std::filesystem::copy_options::recursive);
    }

    void Start(std::string link = "", std::string locale = "") {
        Restart({.ContentFolder = _content.Location, .StartDate = kNoon, .Locale = locale, .LaunchAddress = link});
        Play("wait 0.5\ncommand SetTutorialStep 10");
    }
    // The query goes straight onto the end of the link, so it has to bring its own leading
    // ampersand.
    void Open(const std::string& query = "") {
        Start("dovorave://targetScene=ShopView" + query);
        Play("until ShopView\nwait 1");
    }
    // Does not start the game: call it after Start or Restart, while the title is still to come.
    void OpenFromHub() {
        Play(
            "until TitleView\nwait 3\ntap PlayButton\nuntil ProfileSelectView\ntap ProfileIcon1\n"
            "command SetTutorialStep 10\nuntil CharacterHubView\nwait 1\ntap ShopButton\nuntil ShopView\nwait 1");
    }

    Path Streamed(const Path& file) const { return _content / "streaming" / file; }
    // Hands over the list of packs by reference and writes the whole catalogue back. Call it
    // before the restart that is to read the change.
    void EditCatalogue(const std::function<void(Json& packs)>& edit) {
        Json catalogue = *ParseJson(*Files::Read(Streamed(kCatalogue)));
        edit(catalogue["iapList"]);
        Files::Write(Streamed(kCatalogue), DumpJson(catalogue));
    }

    /// The analytics events since the last call, each as its name and its parameters.
    std::vector<std::string> Events() {
        std::vector<std::string> events;
        for (const std::string& line :
             StringExtension::Split(Files::Read(_data / "analytics.jsonl").value_or(""), "\n")) {
            // Text that does not parse, such as the empty piece after the last line break, is
            // skipped. An event without parameters reads as "ShopOpened{}".
            if (const auto entry = ParseJson(line))
                events.push_back(entry->value("event", "") + DumpJson((*entry)["parameters"]));
        }
        // Removing the file is what limits the next call to newer events; if nothing is tracked by
        // then, the missing file reads as no events.
        Files::Remove(_data / "analytics.jsonl");
        return events;
    }
    static bool Shows(std::string_view path) { return !playtest::FindVisible(path).empty(); }

    TemporaryFolder _content;
};

TEST_F(Shop, ACellAndTheBannerOpenTheirPacksWithAVideoOrASlideshow) {
    Start();
    OpenFromHub();
    Play("tap 0.5 0.38\nwait 4\nexpect PackDetails/Title Quillon\nexpect PackDetails/Video");
    EXPECT_TRUE(Scenes::FindFirst<VideoPlayer>()->IsPlaying());
    // The events of the start itself, such as SessionStart, are in the file too, so this asks for
    // a superset.
    EXPECT_THAT(Events(),
                testing::IsSupersetOf({std::string("ShopOpened{}"),
                                       R"(ShopViewedPackDescription{"ShopPackID":")" + kPack + R"(quillon"})"}));

    // The banner takes over while the panel is still closing.
    Play("tap CloseButton\ntap BannerBuyButton\nwait 1\nexpect PackDetails/Title The Big Toy Box");
    const Ref<RawImage> picture = Scenes::FindNode("PackDetails/Icon")->Get<RawImage>();
    const auto first = picture->Texture;
    Play("wait 5");
    EXPECT_NE(picture->Texture, first);
    EXPECT_FALSE(Scenes::FindFirst<VideoPlayer>()->IsPlaying());
    EXPECT_THAT(Events(), IsEmpty());
    Play("tap CloseButton\nwait 1\nexpect Carousel Ice World\ntap BackButton\nuntil CharacterHubView");
}

TEST_F(Shop, ALinkOpensItsPackAndTheCarouselIsThereAfterTheBanner) {
    EditCatalogue([](Json& packs) {
        packs.push_back(
            {{"storeId", "list"}, {"isAvailable", true}, {"isBundle", true}, {"storeDescription", "Lead•One•Two"}});
    });
    Open("&forceStoreID=" + kPack + "mirrah");
    Play("expect PackDetails/Title Mirrah\ntap BannerBuyButton\nwait 1\ntap CloseButton\nwait 1");
    // The spot that opens Quillon in the test above opens Mirrah here: the carousel stands at the
    // linked pack, even after the banner's pack was shown in between.
    Play("tap 0.5 0.38\nwait 1\nexpect PackDetails/Title Mirrah");

    Open("&forceStoreID=list");
    EXPECT_THAT(playtest::TextsOf(*Scenes::FindNode("PackDetails/Details")), ElementsAre("Lead", "One", "Two"));
}

TEST_F(Shop, TheOnlyPackCannotBeClosed) {
    // The new array is built before the assignment, so packs[0] is read while the old list still
    // exists.
    EditCatalogue([](Json& packs) { packs = Json::array({packs[0]}); });
    Open();
    Play("tap BannerBuyButton\nwait 1\nexpect PackDetails/Title Quillon");
    EXPECT_FALSE(Shows("CloseButton"));
    Play("tap BackButton\nuntil CharacterHubView");
}

TEST_F(Shop, ABadPictureKeepsItsSpinnerAndABadVideoDoesNotPlay) {
    Files::Write(Streamed("Store/storecontent/Images/quillon/icon.png"), "not a picture");
    Files::Write(Streamed("Store/storecontent/Images/quillon/turn.mp4"), "not a video");
    Files::Write(Streamed("Store/storecontent/Images/iceworld/preview1.png"), "not a picture");
    // The steps of Open are written out because Allow has to come between the restart and the
    // opening of the shop.
    Start("dovorave://targetScene=ShopView");
    _session->Allow("");
    Play("until ShopView\nwait 1\nexpect PackCell/Loading\ntap 0.5 0.38\nwait 5\nexpect PackDetails/Icon");
    EXPECT_FALSE(Shows("PackDetails/Video"));

    // A pack whose first picture is missing shows its spinner, never the picture frame bare.
    Play(
        "tap CloseButton\nwait 1\ntap 0.72 0.38\nwait 1\nexpect PackDetails/Title Ice World\nexpect "
        "PackDetails/Loading");
    EXPECT_FALSE(Shows("PackDetails/Icon"));
    Play("tap BackButton\nuntil CharacterHubView");
}

TEST_F(Shop, ABadCatalogueEndsInTheErrorAndTheHub) {
    EditCatalogue([](Json& packs) { packs[3]["appVersion"] = "soon"; });
    Restart({.ContentFolder = _content.Location});
    Play("allow failed with exception");
    OpenFromHub();
    // The tap in the corner must leave the loading popup standing; the way back to the hub is
    // through the error popup's button.
    Play(
        "until ShopLoadingPopup\ntap 0.05 0.05\nwait 1\nexpect ShopLoadingPopup\nuntil ErrorPopup 32\ntap CloseButton\n"
        "until CharacterHubView");
}

TEST_F(Shop, VersionsAndOfferWindowsDecideWhatIsInStoreInThePlayersLanguage) {
    const auto at = [](int minutes) {
        return Calendar::FormatLocal(kNoon + std::chrono::minutes(minutes), "%d/%m/%Y %H:%M");
    };
    EditCatalogue([&](Json& packs) {
        packs = Json::array({packs[1]});
        const auto add = [&](const char* id, const char* version, std::string start, std::string end) {
            packs.push_back({{"storeId", id},
                             {"isAvailable", true},
                             {"appVersion", version},
                             {"startDate", start},
                             {"endDate", end}});
        };
        // The two versions lie on either side of the app's own. 1.10 counts as newer than 1.0.9
        // because its parts compare as numbers, 10 against 0.
        add("cut version", "1.0.9", "", "");
        add("newer app", "1.10", "", "");
        // Its end lies 23 hours back and it is still offered, while "over", at 25 hours, is not:
        // an end holds for about a day longer. A start likewise takes effect late: 61 minutes ago
        // counts, but the 30 minutes of "just begun" do not.
        add("open", "", at(-61), at(-23 * 60));
        add("just begun", "", at(-30), at(60));
        add("over", "", at(-3000), at(-25 * 60));
        add("unreadable", "", at(-61), "never");
        // The same unreadable end rules out the pack above but not this one: without a start date
        // the window does not shut a pack out.
        add("no start", "", "", "never");
    });
    Start("", "de_AT");
    std::vector<std::string> offered;
    for (const BrackenIAP& pack : Services::IAPManager()->GetInStoreIAPs()) offered.push_back(pack.storeId);
    EXPECT_THAT(offered, ElementsAre(kPack + "iceworld", "cut version", "open", "no start"));
    EXPECT_EQ(Services::IAPManager()->GetIAPData(kPack + "iceworld").storeTitle, "Eiswelt");
    EXPECT_FALSE(Services::IAPManager()->LoadStoreData());
}

TEST_F(Shop, TheGateOpensTheAddressOnlyForAGrownUpsYear) {
    Open();
    const std::string success = "ParentsGateSuccess{}", failed = "ParentsGateFailed{}", opened = "ParentsGateOpened{}";
    const std::string exit = R"(ExitToURL{"URL":"https://example.org/privacy"})";
    // The accepted years have their edges at 1885 and 2007, each tried from both sides. The empty
    // year comes last because it leaves the popup open, in the way of another tap on the link.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"2007", {opened, success, exit}}, {"2008", {opened, failed}}, {"1885", {opened, success, exit}},
        {"1884", {opened, failed}},        {"2031", {opened, failed}}, {"", {opened}}};
    for (const auto& [year, expected] : cases) {
        // Discards what the opening of the shop or the previous case tracked.
        Events();
        Play("tap PrivacyLink\nuntil ParentsGatePopup\ntap InputField");
        Keyboard::Type(year);
        Play("wait 0.1\ntap Confirm\nwait 1");
        EXPECT_EQ(Events(), expected) << year;
        EXPECT_EQ(Shows("ParentsGatePopup"), year.empty());
    }
}

TEST_F(Shop, PromotionsTakeTurnsAndLeadToTheShopOnce) {
    Open();
    BrackenIAPManager& store = *Services::IAPManager();
    const auto packs = store.GetAvailableIAPs();
    // Runs one step past the end, so with three packs the fourth call must give the first again.
    // The comparison is by address, so `packs` has to look onto the store's own records.
    for (size_t i = 0; i <= packs.size(); ++i)
        EXPECT_EQ(store.GetNextAvailableIAPToPromote(), &packs[i % packs.size()]);
    store.NotificationSettings->EndRunFrequency = 0;
    store.NotificationSettings->SecondsBeforeShowingNextEndRunPopup = 2;
    // Asking has an effect: a yes uses up the turn and starts the two-second wait, so the same
    // question straight after gets a no.
    EXPECT_TRUE(store.IsAbleToShowNotificationPopupInRun());
    EXPECT_FALSE(store.IsAbleToShowNotificationPopupInRun());
    Play("tap BackButton\nuntil CharacterHubView\nwait 2");
    EXPECT_TRUE(store.IsAbleToShowNotificationPopupInRun());

    std::string calls;
    const IAPNotificationVO promotion{&packs[1], [&] { calls += "closed "; }, [&] { calls += "left "; }};
    Services::View()->RequestPopup<IAPNotificationPopup>(promotion);
    Play("until IAPNotificationPopup\ntap CloseButton\nwait 1");
    Services::View()->RequestPopup<IAPNotificationPopup>(promotion);
    // The second tap on the button must not report again, so "left " appears once in `calls`.
    Play("until IAPNotificationPopup\ntap BuyButton\ntap BuyButton\nuntil ShopView\nexpect PackDetails/Title Mirrah");
    EXPECT_EQ(calls, "closed left ");
}

TEST_F(Shop, AnalyticsTimesSessionsAndActivities) {
    Start();
    EXPECT_THAT(Events(), ElementsAre(R"(AppFirstOpened{"NativeLanguage":"en_GB","UsedLanguage":"en_GB"})",
                                      R"(SessionStart{"SessionStartTS":"2030-06-15 12:00:00Z"})"));
    FirebaseTrackingManager& analytics = *Services::Analytics();

    // An empty parameter is left out; a real value set on an integer makes it a real.
    TrackingParams level("Level", 2);
    level.SetFloatValue(2.5f);
    analytics.TrackEvent("ShopViewedPackDescription", "ShopPackID", "");
    analytics.TrackEvent("Test", {{"Empty", std::string()}, level});
    EXPECT_THAT(Events(), ElementsAre("ShopViewedPackDescription{}", R"(Test{"Level":2.5})"));

    Services::Data()->SelectedCharacter = GameCharacter::Plumara;
    analytics.MissionStart("Distance", 3, "");
    Play("wait 2");
    analytics.MissionEnd("HitObstacle", 7, 120, true);
    // No mission is running any more, so this call must track nothing; MissionsPlayed stays at 1
    // below.
    analytics.MissionEnd("Abandoned", 0, 0, false);
    // The pause ends the session. About 2.5 seconds have passed, 0.5 in Start and 2 in the
    // mission, and the duration is given as 2, in whole seconds.
    Runtime::NotifyPause(true);
    EXPECT_THAT(
        Events(),
        ElementsAre(
            R"(ActivityStart{"ActivityTitle":"Plumara_mission","MissionNumber":3,"ActivityType":"Distance",)"
            R"("ActivityStartTS":"2030-06-15 12:00:00Z","Character":"Plumara"})",
            R"(ActivityEnd{"ActivityTitle":"Plumara_mission","MissionNumber":3,"ActivityType":"Distance","StarsCollected":7,)"
            R"("Distance":120,"MissionComplete":1,"ActivityFinishAction":"HitObstacle","Duration":2,"Character":"Plumara"})",
            R"(SessionEnded{"SessionDuration":2,"MissionsPlayed":1,"HideoutsPlayed":0})"));
    // The saved data outlives the restart, so AppFirstOpened does not come a second time.
    Start();
    EXPECT_THAT(Events(), ElementsAre(testing::StartsWith("SessionStart")));
}

}  // namespace
