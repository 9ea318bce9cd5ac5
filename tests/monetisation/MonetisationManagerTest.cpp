/*
 * Checks the monetisation module from its first start to the offers and adverts it shows. A test
 * either publishes group, version and config files on a loopback server, or leaves a config and
 * settings on the device so that the start asks no server. It then starts the module, fires events
 * with `EventTrigger`, and looks at the manager's state, the placements played, the stored JSON
 * and the analytics. Game time moves with the frames, so time limits are passed by `Play` waits,
 * while `Settle` also gives the server's threads real time to answer.
 */
#include <gmock/gmock.h>

#include "monetisation/MonetisationFixture.h"
#include "monetisation/MonetisationLocalisation.h"
#include "monetisation/MonetisationPopup.h"
#include "platform/text/Text.h"
#include "playtest/Sight.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = MM::MonetisationManager::State;

namespace {

using Monetisation = MonetisationFixture;

// Builds a purchase offer that matches `event` with no sub-trigger. The description key must exist
// in the texts of `Config`, and a frequency of 1 shows it at each event.
MM::MonetisationTrigger Offer(const std::string& event, const std::string& imageAddress) {
    MM::MonetisationTrigger offer;
    offer.TriggerID = event;
    offer.EventID = "IAP";
    offer.IAPBundleID = "com.brackenloft.dovoravedavoda.quillon";
    offer.PopupImageUrl = imageAddress;
    offer.PopupDescriptionKey = "offer";
    offer.Frequency = 1;
    return offer;
}

// Builds an interstitial rule for the `RunEnd` event. Rules with a higher `priority` run first,
// and `placement` is the number that turns up in `TestAdController::Played`.
MM::MonetisationTrigger Advert(const std::string& subTrigger, int priority, int placement) {
    MM::MonetisationTrigger advert;
    advert.TriggerID = "RunEnd";
    advert.SubTriggerID = subTrigger;
    advert.EventID = "advert";
    advert.SubEventID = "Interstitial";
    // Phone and tablet share one placement, so the result does not depend on the device the test
    // plays as.
    advert.AdPlacementMobileID = advert.AdPlacementTabletID = placement;
    advert.Priority = priority;
    advert.Frequency = 1;
    return advert;
}

TEST_F(Monetisation, OrdinaryPlayLeavesTheModuleAlone) {
    Play("until TitleView\nwait 3");
    EXPECT_FALSE(MM::MonetisationManager::Instance);
    EXPECT_FALSE(Files::Exists(_data / "BK"));

    // A second manager gives way to the first.
    const Ref<Node> first = Instantiate("MonetisationModule");
    const Ref<Node> second = Instantiate("MonetisationModule");
    // The surplus manager needs a moment to remove its node, after which `second` turns false.
    // Neither manager had `Init` called, so nothing is written to the data folder.
    Play("wait 0.1");
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_EQ(MM::MonetisationManager::Instance, first->Get<MM::MonetisationManager>());
    EXPECT_FALSE(Files::Exists(_data / "BK"));
}

TEST_F(Monetisation, AFirstStartDrawsAGroupDownloadsItsConfigAndPictureAndShowsTheOffer) {
    FolderServer server(_site.Location);
    Serve(server.Address());
    // A range of one group makes the random draw certain to give group 4.
    Publish(kAssignment, "4-4");
    MM::MonetisationConfig config = Config();
    // The query must not become part of the file name: the picture is expected on disk as
    // `offer.png`.
    config.Triggers = {Offer("RunComplete", server.Address() + "/pictures/offer.png?size=2")};
    PublishGroup(4, 2, config);
    Publish("pictures/offer.png", Picture());

    Start();
    ASSERT_TRUE(Settle([&] { return _initialised > 0; }));
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    EXPECT_EQ(_manager->Settings()->TestGroup, 4);
    EXPECT_EQ(_manager->Settings()->VersionOfLastChecked, 2);
    EXPECT_EQ(_manager->Config()->Triggers.at(0).TriggerID, "RunComplete");
    EXPECT_EQ(Files::Read(_data / "BK/MM/Images/offer.png"), Picture());
    // The server publishes no such picture, so the default one has to come from the module itself.
    EXPECT_TRUE(Files::Exists(_data / "BK/MM/Images/defaultPopupImage.png"));
    const auto stored = FromJson<MM::MonetisationConfig>(*Files::Read(_data / "BK/MM/config.json"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Triggers.size(), 1u);
    // The old group -1, meaning none assigned, is reported as removed before group 4 is reported
    // as assigned. `Events` also empties the log, so the later call sees just the popup's events.
    EXPECT_THAT(Events(), ElementsAre(HasSubstr("SessionStart"), HasSubstr(R"(TestGroupRemoved{"TestGroup":"-1")"),
                                      HasSubstr(R"(TestGroupAssigned{"TestGroup":"4")")));

    int answers = 0;
    // A success adds 1 and a failure 100, so a final 1 means exactly one answer, and a good one.
    // Two successes would give 2.
    _manager->EventTrigger("RunComplete", "", [&](bool success) { answers += success ? 1 : 100; });
    // Its first tap lands while the panel is still arriving, once its close button has come on screen.
    ASSERT_TRUE(Settle([] { return playtest::PointOf("PopupPanel/PopupPanel/CloseButton").has_value(); }));
    EXPECT_EQ(_manager->CurrentState(), State::DisplayingItem);
    EXPECT_EQ(_manager->MonetisationPopup->Find<Text>("Canvas/PopupPanel/PopupPanel/TextPanel")->GetText(),
              "A new pack!");
    // Two taps on the close button must still give one answer. Closing is logged as a cancelled
    // offer, yet the callback hears success because the popup was shown.
    Play("tap PopupPanel/PopupPanel/CloseButton\nwait 0.5\ntap PopupPanel/PopupPanel/CloseButton\nwait 0.5");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    EXPECT_FALSE(_manager->MonetisationPopup->IsShowingPopup());
    EXPECT_THAT(Events(),
                ElementsAre(HasSubstr("MonetisationTrigger"), HasSubstr("IAPPopupShown"),
                            HasSubstr(R"(IAPPopupCancelled{"IAPID":"com.brackenloft.dovoravedavoda.quillon")")));
}

/// How a server can spoil the flow, and where.
struct Spoiled {
    std::string Name;
    // Matched anywhere in the request path, so `version.json` spoils that file for whichever group
    // is drawn.
    std::string Path;
    int Status;
    std::string Body;
};

class SpoiledServer : public Monetisation, public testing::WithParamInterface<Spoiled> {};

TEST_P(SpoiledServer, NeverLeavesTheModuleStuck) {
    const Spoiled& spoiled = GetParam();
    // Requests that do not match keep the folder's answer, so each case breaks a single step of an
    // otherwise working flow.
    FolderServer server(_site.Location, [&](HttpExchange& exchange) {
        if (exchange.Path.find(spoiled.Path) == std::string::npos) return;
        exchange.Status = spoiled.Status;
        exchange.Body = spoiled.Body;
    });
    Serve(server.Address());
    Publish(kAssignment, "2-5");
    MM::MonetisationConfig config = Config();
    config.Triggers = {Offer("RunComplete", server.Address() + "/offer.png")};
    // The draw from 2-5 may give any of the four groups, so each one needs a config.
    for (int group = 2; group <= 5; ++group) PublishGroup(group, 1, config);
    Publish("offer.png", Picture());

    Start();
    ASSERT_TRUE(Settle([&] { return _initialised > 0; }));
    // The extra second would reveal a set-up that completes twice.
    Play("wait 1");
    EXPECT_EQ(_initialised, 1);
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    // Holds in all cases, including those where no config arrives, so the config the module falls
    // back on also has campaign 1. The case that sends campaign 9 must be turned down.
    EXPECT_EQ(_manager->Config()->CampaignID, 1);
    // An assignment that cannot be read leaves the module without a group instead of guessing one.
    if (spoiled.Path == "assigngroup") EXPECT_EQ(_manager->Settings()->TestGroup, -1);
    bool answered = false;
    // Even an event that no rule matches has to be answered, and before `EventTrigger` returns.
    _manager->EventTrigger("Nothing", "", [&](bool) { answered = true; });
    EXPECT_TRUE(answered);
}

// The cases go through the flow in order: assignment, version, config, picture. Each step gets
// both a refusal and a reply with status 200 but useless content. The names become test names, so
// they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Answers, SpoiledServer,
    testing::Values(Spoiled{"OneNumber", "assigngroup", 200, "7"}, Spoiled{"ThreeNumbers", "assigngroup", 200, "1-2-3"},
                    Spoiled{"Words", "assigngroup", 200, "a-b"}, Spoiled{"Reversed", "assigngroup", 200, "5-2"},
                    Spoiled{"Refused", "assigngroup", 500, ""}, Spoiled{"NoVersion", "version.json", 404, ""},
                    Spoiled{"BadVersion", "version.json", 200, "x"}, Spoiled{"NoConfig", "config.json", 404, ""},
                    Spoiled{"BadConfig", "config.json", 200, "<html>"},
                    Spoiled{"OtherCampaign", "config.json", 200, R"({"CampaignID":9,"TestGroupActive":true})"},
                    Spoiled{"Inactive", "config.json", 200, R"({"CampaignID":1,"TestGroupActive":false})"},
                    Spoiled{"NoPicture", "offer.png", 404, ""}, Spoiled{"NotAPicture", "offer.png", 200, "rubbish"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(Monetisation, TheWidestRangeOfGroupsIsDrawnFromWhole) {
    FolderServer server(_site.Location);
    Serve(server.Address());
    // The range holds 2147483648 groups, one more than an int can count. Working out its size in
    // int would overflow and could give a negative group.
    Publish(kAssignment, "0-2147483647");

    Start();
    ASSERT_TRUE(Settle([&] { return _initialised > 0; }));
    // No group has a config of its own here, so the drawn group is kept with the old config.
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    EXPECT_GE(_manager->Settings()->TestGroup, 0);
    EXPECT_EQ(_manager->Settings()->VersionOfLastChecked, 0);
}

TEST_F(Monetisation, ADownOrSilentServerEndsTheFlowAndAnUnsafeNameIsNeverWritten) {
    {
        // Nothing listens on the port of a server that has gone.
        std::string gone;
        {
            // The server lives just long enough to lend its address; its port is closed when the
            // scope ends.
            FolderServer server(_site.Location);
            gone = server.Address();
        }
        Serve(gone);
        Start();
        ASSERT_TRUE(Settle([&] { return _initialised > 0; }));
        EXPECT_EQ(_manager->CurrentState(), State::Ready);
        EXPECT_EQ(_manager->Settings()->TestGroup, -1);
        // While this manager lives, the one made by the next `Start` would give way to it.
        _manager->GetNode().DestroyImmediate();
    }

    std::vector<std::shared_ptr<HttpExchange>> held;
    std::mutex mutex;
    // Keeps each exchange without sending it, so the client goes on waiting. The handler may run
    // on a server thread, hence the lock. The listener is declared after the list and the mutex,
    // so it is destroyed before them.
    HttpListener silent([&](std::shared_ptr<HttpExchange> exchange) {
        const std::scoped_lock lock(mutex);
        held.push_back(std::move(exchange));
    });
    // Port 0 lets the system choose a free port, which is read back for the address.
    silent.Start("127.0.0.1", 0);
    Serve(fmt::format("http://127.0.0.1:{}", silent.Port()));
    // Clears what the first start stored, so that this start begins from nothing as well.
    Files::Remove(_data / "BK");
    _initialised = 0;
    Start();
    // The two waits bracket the timeout: at 49 seconds the flow is still open, and by 51 it has
    // ended.
    Play("wait 49");
    EXPECT_EQ(_initialised, 0);
    Play("wait 2");
    EXPECT_EQ(_initialised, 1);
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    // Stopping the server ends the held requests, and their late failure must not complete the
    // set-up a second time.
    silent.Stop();
    Play("wait 1");
    EXPECT_EQ(_initialised, 1);

    // Each address lacks a plain file name: a parent or current folder, an empty last part,
    // another scheme, no path at all, or an encoded name with a backslash. None may give a name to
    // write to.
    for (const std::string address : {"http://host/..", "http://host/a/../", "file:///etc/passwd", "http://host",
                                      "http://host/x/.", "http://host/%2e%2e\\evil"}) {
        EXPECT_FALSE(MM::ImageFileName(address)) << address;
    }
    // The query and the fragment are cut off, leaving the last part of the path.
    EXPECT_EQ(MM::ImageFileName("https://host/a/b/offer.png?v=2#top"), "offer.png");
}

TEST_F(Monetisation, APictureThatNeverArrivesEndsTheFlowWithTheTimeout) {
    std::vector<std::shared_ptr<HttpExchange>> held;
    std::mutex mutex;
    HttpListener server([&](std::shared_ptr<HttpExchange> exchange) {
        // Only the picture is held back, so the group and config steps succeed and the flow stops
        // at its last download.
        if (exchange->Path == "/offer.png") {
            const std::scoped_lock lock(mutex);
            held.push_back(std::move(exchange));
            return;
        }
        // The leading slash is dropped because joining an absolute path to `_site` would replace
        // the folder instead of extending it.
        const auto bytes = Files::Read(_site / exchange->Path.substr(1));
        exchange->Status = bytes ? 200 : 404;
        exchange->Body = bytes.value_or("");
        exchange->Send();
    });
    server.Start("127.0.0.1", 0);
    const std::string address = fmt::format("http://127.0.0.1:{}", server.Port());
    Serve(address);
    Publish(kAssignment, "4-4");
    MM::MonetisationConfig config = Config();
    config.Triggers = {Offer("RunComplete", address + "/offer.png")};
    PublishGroup(4, 1, config);

    Start();
    // Waits until the picture has really been asked for, so the time below is spent on that
    // request and not on the earlier ones.
    ASSERT_TRUE(Settle([&] {
        const std::scoped_lock lock(mutex);
        return !held.empty();
    }));
    // At 45 seconds the module is still waiting; within the next 10 it must give up and complete
    // once, leaving no picture file behind.
    Play("wait 45");
    EXPECT_EQ(_initialised, 0);
    EXPECT_EQ(_manager->CurrentState(), State::DownloadingConfig);
    Play("wait 10");
    EXPECT_EQ(_initialised, 1);
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    EXPECT_FALSE(Files::Exists(_data / "BK/MM/Images/offer.png"));
    server.Stop();
}

TEST_F(Monetisation, RulesAreChosenByEventPriorityRangeAndCounters) {
    MM::MonetisationConfig config = Config();
    // The sub-triggers cover an exact text, a range, a rule without any, and a range with no upper
    // end. Rules 32 and 33 share priority 5, so their place in the list decides between them.
    config.Triggers = {Advert("3", 0, 31), Advert("Range=1-5", 5, 32), Advert("", 5, 33), Advert("Range=5", 9, 34)};
    config.Triggers.push_back(Advert("every second", 0, 40));
    config.Triggers.back().Frequency = 2;
    config.Triggers.push_back(Advert("window", 0, 50));
    config.Triggers.back().TimeCap = 3600;
    config.Triggers.back().TimeMaxFrequency = 2;
    config.Triggers.push_back(Advert("interval", 0, 60));
    config.Triggers.back().MinSecondsSinceLastView = 60;
    // The identities are given before the config is stored, so the counters in the settings can be
    // matched to these rules later.
    for (MM::MonetisationTrigger& trigger : config.Triggers) trigger.AssignGUID();
    Keep(config);

    Start();
    // With a stored config and a group that has just checked, `Init` completes before `Start`
    // returns, so no `Settle` is needed.
    ASSERT_EQ(_initialised, 1);
    _ads->Playable = {31, 32, 33, 34, 40, 50, 60};
    // Fires one `RunEnd` event and returns the placements it played, in order. The test controller
    // reports each advert's end at once, so the list is complete when `EventTrigger` returns.
    const auto played = [&](const std::string& sub) {
        _ads->Played.clear();
        _manager->EventTrigger("RunEnd", sub, {});
        EXPECT_EQ(_manager->CurrentState(), State::Ready);
        return _ads->Played;
    };
    // Rule 31 matches "3" exactly and the range rule 32 then stays out, although 3 lies in 1-5.
    // Rule 33 has no sub-trigger, so it joins each event, and its priority 5 puts it before 31.
    EXPECT_THAT(played("3"), ElementsAre(33, 31));
    // No rule names 4, so the range 1-5 takes it. A plus sign or spaces around the number make no
    // difference.
    for (const char* four : {"4", "+4", " 4 "}) EXPECT_THAT(played(four), ElementsAre(32, 33)) << four;
    EXPECT_THAT(played("x"), ElementsAre(33));
    EXPECT_THAT(played(""), ElementsAre(33));
    // With a frequency of 2 the first event is only counted and the second plays rule 40.
    EXPECT_THAT(played("every second"), ElementsAre(33));
    EXPECT_THAT(played("every second"), ElementsAre(33, 40));
    EXPECT_THAT(played("window"), ElementsAre(33, 50));
    EXPECT_THAT(played("window"), ElementsAre(33, 50));
    // Two passes are allowed within 3600 seconds and both are used, so the third event plays rule
    // 33 alone.
    EXPECT_THAT(played("window"), ElementsAre(33));
    // The 60-second interval already counts from the first event, which therefore plays nothing of
    // this rule. After 61 seconds it plays once, and the wait begins again.
    EXPECT_THAT(played("interval"), ElementsAre(33));
    Play("wait 61");
    EXPECT_THAT(played("interval"), ElementsAre(33, 60));
    EXPECT_THAT(played("interval"), ElementsAre(33));
    EXPECT_EQ(_ads->Preloaded.back(), std::vector<int>({31, 32, 33, 34, 40, 50, 60}));

    // The counters outlive the module, since the rules carry their identities.
    const auto stored = FromJson<MM::MonetisationSettings>(*Files::Read(_data / "BK/MM/settings.json"));
    ASSERT_TRUE(stored);
    // Six of the seven rules were matched at least once; "Range=5" never was and has no counter.
    // Only the interval rule needs an entry for its last view.
    EXPECT_EQ(stored->Frequencies.size(), 6u);
    EXPECT_EQ(stored->TimeFrequencies.size(), 6u);
    EXPECT_EQ(stored->TimeOutFrequencies.size(), 1u);
}

TEST_F(Monetisation, CountersSavedAtTheirLargestGoOnWithoutWrappingRound) {
    MM::MonetisationConfig config = Config();
    constexpr int kLargest = std::numeric_limits<int>::max();
    config.Triggers = {Advert("every second", 0, 40), Advert("window", 0, 50), Advert("largest window", 0, 51)};
    config.Triggers[0].Frequency = 2;
    config.Triggers[1].TimeCap = config.Triggers[2].TimeCap = 3600;
    config.Triggers[1].TimeMaxFrequency = 2;
    config.Triggers[2].TimeMaxFrequency = kLargest;
    for (MM::MonetisationTrigger& trigger : config.Triggers) trigger.AssignGUID();
    Keep(config);
    // Reads back what `Keep` wrote, so the group and the time of the last check stay valid while
    // the counters are added.
    auto settings = FromJson<MM::MonetisationSettings>(*Files::Read(_data / "BK/MM/settings.json"));
    ASSERT_TRUE(settings);
    settings->Frequencies.push_back({config.Triggers[0].GUID(), kLargest});
    // The windows open now and last 3600 seconds, so they are still running during the events
    // below.
    for (MM::MonetisationTrigger* window : {&config.Triggers[1], &config.Triggers[2]})
        settings->TimeFrequencies.push_back({window->GUID(), MM::FormatStoredTime(Calendar::Now()), kLargest});
    Files::Write(_data / "BK/MM/settings.json", ToJson(*settings));

    Start();
    _ads->Playable = {40, 50, 51};
    std::vector<std::vector<int>> played;
    for (const char* sub : {"every second", "every second", "window", "window", "largest window", "largest window"}) {
        _ads->Played.clear();
        _manager->EventTrigger("RunEnd", sub, {});
        played.push_back(_ads->Played);
    }
    // The count of every second time starts again; a window's stays full until the window runs out, also when it
    // allows as many passes as the count can hold.
    EXPECT_THAT(played, ElementsAre(IsEmpty(), ElementsAre(40), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
    const auto stored = FromJson<MM::MonetisationSettings>(*Files::Read(_data / "BK/MM/settings.json"));
    ASSERT_TRUE(stored);
    std::vector<int> windows;
    // The rule for every second time has a window entry as well, so it is left out by its
    // identity.
    for (const MM::TriggerTimeFrequency& entry : stored->TimeFrequencies)
        if (entry.TriggerGUID != config.Triggers[0].GUID()) windows.push_back(entry.TimesViewed);
    // Adding to a full count would wrap it to a negative number and open the window again.
    EXPECT_THAT(windows, ElementsAre(kLargest, kLargest));
}

TEST_F(Monetisation, ARuleThatShowsNothingPassesOnWhatTheRuleBeforeItGave) {
    MM::MonetisationTrigger failing = Advert("", 3, 70);
    MM::MonetisationTrigger offer = Offer("RunEnd", "http://127.0.0.1/offer.png");
    offer.Priority = 2;
    MM::MonetisationTrigger banner = Advert("", 1, 71);
    banner.SubEventID = "Banner";
    MM::MonetisationTrigger video = Advert("", 0, 72);
    video.EventID = "Video";
    MM::MonetisationConfig config = Config();
    // Listed from lowest to highest priority, so the failing advert runs first only if the rules
    // are sorted.
    config.Triggers = {video, banner, offer, failing};
    Keep(config);
    // The picture is already on the device, so a missing download cannot be what keeps the offer
    // from showing.
    Files::Write(_data / "BK/MM/Images/offer.png", Picture());

    Start();
    // Placements 71 and 72 could play, so their absence from the result comes from the rules'
    // kinds and not from the controller.
    _ads->Playable = {70, 71, 72};
    _ads->Completes = false;
    std::vector<bool> answers;
    _manager->EventTrigger("RunEnd", "", [&](bool success) { answers.push_back(success); });
    // The offer comes while the advert's rule still counts as displayed, the others name no kind that exists.
    EXPECT_THAT(_ads->Played, ElementsAre(70));
    // The failing advert reports false, and the three rules after it show nothing, so that false
    // reaches the callback, once.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_EQ(_manager->CurrentState(), State::Ready);
    EXPECT_FALSE(_manager->MonetisationPopup->IsShowingPopup());
}

TEST_F(Monetisation, AReturnAfterMoreThanTwoMinutesIsANewSessionAndOfflineSendsNothing) {
    MM::MonetisationSettings settings;
    settings.TestGroup = 1;
    settings.DateTimeOfLastChecked = MM::FormatStoredTime(Calendar::Now());
    Files::Write(_data / "BK/MM/settings.json", ToJson(settings));
    Start();
    // Throws away the events of the start itself, so the next call holds only those of the
    // returns.
    Events();
    // Pauses of 114 and 180 seconds lie on either side of the two-minute limit, so just the second
    // one logs a new session.
    for (const float minutes : {1.9f, 3.0f}) {
        Runtime::NotifyPause(true);
        Play(fmt::format("wait {}", minutes * 60));
        Runtime::NotifyPause(false);
        Play("wait 0.1");
    }
    EXPECT_THAT(Events(), ElementsAre(HasSubstr(R"(SessionStart{"TestGroup":"1","AdsRemoved":"0"})")));
    _manager->GetNode().DestroyImmediate();
    Files::Remove(_data / "BK");

    // Not done through `Start`, because `OfflineMode` has to be set before `Init` runs.
    const Ref<Node> module = Instantiate("MonetisationModule");
    _manager = module->Get<MM::MonetisationManager>();
    _manager->OfflineMode = true;
    _manager->Init(MM::MonetisationManager::PLATFORM_GOOGLE, [this] { ++_initialised; });
    // One completion from the first module and one from this, which completes at once while
    // offline.
    EXPECT_EQ(_initialised, 2);
    Runtime::NotifyPause(true);
    Play("wait 200");
    Runtime::NotifyPause(false);
    Play("wait 0.1");
    bool answered = false;
    // `answered` takes the value of `success`, so it ends true only if the callback ran and
    // reported success. The state stays `None`, as an offline module never gets to `Ready`.
    _manager->EventTrigger("AppStart", "", [&](bool success) { answered = success; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(_manager->CurrentState(), State::None);
    EXPECT_THAT(Events(), testing::IsEmpty());
    EXPECT_FALSE(Files::Exists(_data / "BK"));
}

TEST_F(Monetisation, TextsFollowTheLanguageByItsShorterForms) {
    const Ref<MM::MonetisationLocalisation> texts = Node::Create("Texts")->Add<MM::MonetisationLocalisation>();
    // There are no texts for fr_CA, so it is shortened to fr. That language has no texts under its
    // own name, just fr_FR, so the lookup gives an empty string.
    texts->Init("fr_CA", {{"en_GB", {{"a", "A"}}}, {"fr_FR", {{"a", "Ah"}}}, {"zh_Hant", {}}});
    EXPECT_EQ(texts->SelectedLanguage(), "fr");
    EXPECT_EQ(texts->GetText("a"), "");
    // The last part is dropped until something fits: zh_Hant_TW becomes zh_Hant. For de_CH_x
    // neither de_CH nor de fits, so en_GB is used.
    for (const auto& [asked, used] : std::vector<std::pair<std::string, std::string>>{
             {"fr_FR", "fr_FR"}, {"fr", "fr"}, {"zh_Hant_TW", "zh_Hant"}, {"de_CH_x", "en_GB"}}) {
        EXPECT_EQ(texts->GetActiveLocale(asked), used) << asked;
    }
    texts->SetLanguage("fr_FR");
    EXPECT_EQ(texts->GetText("a"), "Ah");
    EXPECT_EQ(texts->GetText("b"), "");
    // A language once chosen survives new texts.
    texts->Init("en_GB", {{"en_GB", {{"a", "A"}}}, {"fr_FR", {{"a", "Oui"}}}});
    EXPECT_EQ(texts->GetText("a"), "Oui");
}

TEST_F(Monetisation, StoredTimesAreDayFirstUtc) {
    // The first of February tells the two orders apart: read month first, 01/02 would be the
    // second of January.
    const Date date = std::chrono::sys_days(std::chrono::year(2026) / 2 / 1) + std::chrono::hours(13) +
                      std::chrono::minutes(5) + std::chrono::seconds(9);
    EXPECT_EQ(MM::FormatStoredTime(date), "01/02/2026 13:05:09");
    EXPECT_EQ(MM::ParseStoredTime("01/02/2026 13:05:09"), date);
    EXPECT_FALSE(MM::ParseStoredTime(""));
    const auto trigger = FromJson<MM::MonetisationTrigger>(R"({"TriggerID":"x"})");
    ASSERT_TRUE(trigger);
    // Limits left out of the JSON become -1, not 0.
    EXPECT_EQ(trigger->TimeCap, -1);
    EXPECT_EQ(trigger->MinSecondsSinceLastView, -1);
    // The type is written as its number and the fields under their own JSON names, so renumbering
    // the enum would change the meaning of stored configs.
    EXPECT_EQ(ToJson(MM::MonetisationOverride{MM::MonetisationType::Advert, "Reward"}),
              R"({"eventType":2,"param":"Reward"})");
}

}  // namespace
