/*
 * Plays runs through the screens a player sees and checks what each way out leaves behind: stars
 * in the wallet, records on disk, events in the analytics log, the speed of time and the popups
 * still open. The fixture hands each test a started run with kScore on the counter; the test then
 * crashes, completes the mission or pauses, and taps on with Play scripts. Live values come from
 * the services, stored ones from files, so a save has to be finished before the disk is read. The
 * price of a continue is checked apart from that, without a run.
 */
#include <gmock/gmock.h>

#include "app/startup/Services.h"
#include "app/view/BaseView.h"
#include "app/view/ViewManager.h"
#include "app/view/tutorial/HelpingHand.h"
#include "app/view/tutorial/HelpingHandOverlay.h"
#include "game/GameView.h"
#include "game/TransitionManager.h"
#include "game/overlays/InGameUIOverlay.h"
#include "game/popups/AreYouSureExitPopup.h"
#include "game/popups/PausePopup.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "playtest/Sight.h"
#include "progression/missions/Mission.h"
#include "progression/missions/MissionService.h"
#include "progression/missions/ObjectiveBlueprint.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/RunFixture.h"
#include "runner/engine/IGameSettings.h"
#include "services/save/GameSave.h"
#include "ui/BrackenUIButton.h"

#include "analytics/FirebaseTrackingManager.h"

namespace {

constexpr GameCharacter kHero = GameCharacter::Zephyrin;
constexpr int kScore = 7;

/// A run that has collected a few stars, with ways to end it.
class RunScreen : public RunFixture {
protected:
    // The score is set once the run exists. It is what the run pays out as stars, so a test that
    // adds nothing to the wallet expects kScore at the end, and twice that would mean a double
    // payment.
    void SetUp() override {
        StartRun();
        Services::Analytics()->MissionStart("Collection", 1, "25");
        _engine->SetCurrentScore(kScore);
    }

    // Puts a new obstacle at the hero's place every 0.2 seconds until a hit ends the run, because
    // a single one may not count. After 40 tries, 8 seconds, it gives up silently, and the
    // caller's next wait is what fails.
    void Crash() {
        for (int i = 0; i < 40 && _engine->CurrentState() != State::RunOver; ++i) {
            AddObstacle(Actor().Position().x, 1, 0, 12);
            _session.Wait(0.2f);
        }
    }
    // The 1000 goes to the mission and not to the run's score: a run finished from here still pays
    // kScore. The 4.2 seconds let the overlay get as far as its question, so that YesButton and
    // NoButton can be tapped.
    void ReachQuestion() {
        Services::MissionService()->UpdateScore(1000);
        Play("until MissionCompleteInGameOverlay\nwait 4.2");
    }
    // The point is looked up once, so the second tap lands on the same spot even when the first
    // has already moved or removed the button. Tests use it where an action must happen once
    // however often it is tapped.
    void DoubleTap(std::string_view name) {
        const Vec2 point = playtest::PointOf(name).value();
        _session.Tap(point);
        _session.Tap(point);
    }

    // A reference to the live record, so that a test can fill the wallet through it before a
    // crash.
    static BankStats& Bank() { return Services::ProfileStatsService()->BankStats(); }
    static int Stars() { return Bank().Wallet.CurrentTotal(); }
    // Reads the first profile's file as it is now. A missing or unreadable file throws from
    // value(), and a save still being written is not waited for here.
    static ProfileStatsSaveData OnDisk() {
        return FromJson<ProfileStatsSaveData>(
                   Files::Read(GameSave::GetSaveProfileSubLocation(0) / "ProfileStatsSaveData.json").value())
            .value();
    }
    // Searches the whole log for a piece of text, so a short name also matches inside a longer
    // one. A log that does not exist yet counts as empty.
    static bool Tracked(std::string_view text) {
        return Files::Read(Files::DataFolder() / "analytics.jsonl").value_or("").find(text) != std::string::npos;
    }
};

TEST(ContinuePrice, RoundsHalvesToEvenAndGrowsWithEachContinue) {
    EXPECT_EQ(GameView::ContinuePrice(0, 5, 2), 6);
    EXPECT_EQ(GameView::ContinuePrice(0, 7, 1), 8);
    EXPECT_EQ(GameView::ContinuePrice(1, 10, 2), 45);
}

TEST_F(RunScreen, AHitWithAShortWalletShowsTheResultsAndLeadsIntoTheNextRun) {
    Crash();
    AwaitResults();
    Play("expect ScoreGroup/Score 7\nexpect BestScore 7\nwait 2\nexpect StarText 7");
    EXPECT_TRUE(Tracked("HitObstacle"));
    EXPECT_EQ(Services::MissionService()->ActiveMission(kHero)->FailureCount(), 1);

    // The second tap must not start a second run or pay the stars again. _engine turns empty once
    // the old run is gone, and the wallet then still holds 7 and not 14.
    DoubleTap("StartRunButton");
    ASSERT_TRUE(_session.WaitUntil([this] { return !_engine; }, 5));
    Play("until GameView\nwait 4\nexpect PauseButton\nexpect ScoreText 0");
    EXPECT_EQ(Stars(), kScore);
}

// Continue number i costs i times the base cost. With a base of 50, say, the three cost 50, 100
// and 150 and leave 700 of the 1000. Each purchase is double-tapped, so a second charge would show
// in the sum.
TEST_F(RunScreen, ThreeContinuesAreSoldAtRisingPricesAndNoFourth) {
    Bank().AddToWallet(kHero, 1000);
    const int price = _engine->GameSettings->RespawnBaseCost();
    for (int i = 1; i <= 3; ++i) {
        Crash();
        Play(fmt::format("until SaveMePopup\nexpect Cost {}", price * i));
        DoubleTap("ResumeButton");
        Play("wait 2\nexpect PauseButton");
    }
    // Checked while the run is still going, so its own stars are not yet in the wallet. After the
    // next crash the results must come without another offer being accepted.
    EXPECT_EQ(Stars(), 1000 - 6 * price);
    EXPECT_TRUE(Tracked("RunSaved"));
    Crash();
    AwaitResults();
}

TEST_F(RunScreen, AnOfferThatIsLeftAloneEndsTheRunAndADoneMissionStillCounts) {
    Bank().AddToWallet(kHero, 100);
    ReachQuestion();
    DoubleTap("NoButton");
    _session.Wait(1);
    EXPECT_EQ(Time::Scale(), 1);
    Crash();
    // Taken after the crash, because the run went on after the question and may have collected
    // more than kScore.
    const int score = _engine->CurrentScore();
    Play("until SaveMePopup\ntap 0.02 0.5\nback\nuntil MissionCompletePopup 7\ntap 0.02 0.5");
    AwaitResults();
    Play("tap 0.02 0.5\nwait 1\ntap CloseButton\nuntil CharacterHubView");
    // The full 100 is still there, so neither the tap at the edge nor the back key bought the
    // continue.
    EXPECT_EQ(Stars(), 100 + score);
    EXPECT_TRUE(Tracked("HitObstacle"));
    EXPECT_TRUE(Tracked("RewardUnlocked"));
}

TEST_F(RunScreen, MissionCountsAtTheEndOfTheirRangeAreSentWithoutWrapping) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Both the hero's count of completed missions and the number of the mission itself are put at
    // the largest int, so that adding one to either would overflow.
    Services::ProfileStatsService()->MissionStats().MissionsCompleted.SetStat(kHero, kMost);
    const std::shared_ptr<Mission> current = Services::MissionService()->GetOrGenerateMission(kHero);
    const auto last = std::make_shared<Mission>(kHero, current->Objectives(), kMost);
    // The rebuilt mission takes over the objectives and the reward of the current one. The reward
    // has to be there, or the part of the ending that hands it out would go untested.
    last->Reward = current->Reward;
    ASSERT_TRUE(last->Reward);
    Services::MissionService()->ForceMission(last);

    ReachQuestion();
    Play("tap NoButton\nwait 1");
    Crash();
    Play("until MissionCompletePopup 7");
    AwaitResults();
    DoubleTap("StartRunButton");
    ASSERT_TRUE(_session.WaitUntil([this] { return !_engine; }, 5));
    Play("until GameView");
    EXPECT_TRUE(Tracked("2147483647"));
    // The largest int plus one would wrap to this number, so finding it in the log gives the
    // overflow away.
    EXPECT_FALSE(Tracked("-2147483648"));
}

TEST_F(RunScreen, ATimedMissionDoneInMidRunShowsItsClockThenItsOtherTargetInTheSameColour) {
    Services::MissionService()->ForceMission(Assets::Load<ObjectiveBlueprint>("BeatTheClock"), 1);
    const std::shared_ptr<Mission> mission = Services::MissionService()->GetOrGenerateMission(kHero);
    const std::shared_ptr<Objective> timed = mission->TimedObjective();
    ASSERT_TRUE(timed && timed->SubObjective());
    // Counted before the mission is completed and again at the end: showing the second target must
    // not add it to the mission's own list.
    const size_t objectives = mission->Objectives().size();
    CompleteMission();
    Play("until MissionCompleteInGameOverlay");

    // The rows are found as siblings of the first visible objective. Those without an objective
    // text are dropped, which has to leave the clock first and the other target second.
    std::vector<Ref<Node>> rows = playtest::FindVisible("BG/MissionObjective")[0]->Parent()->Children();
    std::erase_if(rows, [](const Ref<Node>& row) { return !row->Find<Text>("MissionObjectiveText"); });
    ASSERT_EQ(rows.size(), 2u);
    const Ref<Text> clock = rows[0]->Find<Text>("MissionObjectiveText");
    const Ref<Text> other = rows[1]->Find<Text>("MissionObjectiveText");
    // Minutes and seconds with two digits each: a target of 90 reads 01:30.
    EXPECT_EQ(clock->PlainText(), fmt::format("{:02}:{:02}", timed->TargetScore() / 60, timed->TargetScore() % 60));
    EXPECT_EQ(other->PlainText(), std::to_string(timed->SubObjective()->TargetScore()));
    EXPECT_EQ(other->Tint, clock->Tint);
    EXPECT_EQ(mission->Objectives().size(), objectives);
}

TEST_F(RunScreen, FinishingBeforeTimeHasStoppedDoesNotFreezeTheResults) {
    Services::MissionService()->UpdateScore(1000);
    Play("until MissionCompleteInGameOverlay");
    const Ref<BrackenUIButton> yes = Scenes::FindNode("YesButton")->Get<BrackenUIButton>();
    ASSERT_TRUE(_session.WaitUntil(
        [&] {
            // Pressed again on every check until the run is over, in place of the 4.2 seconds that
            // ReachQuestion waits. That way the press gets in at the first moment the button takes
            // it, while time is still slowing down.
            yes->AutoPressButton();
            return _engine->CurrentState() == State::ManualRunOver;
        },
        5));
    Play("until MissionCompletePopup");
    AwaitResults();
    // The quotes belong to the search, so that a longer name beginning with the same word does not
    // count.
    EXPECT_TRUE(Tracked("\"MissionComplete\""));
    EXPECT_EQ(Stars(), kScore);
}

TEST_F(RunScreen, LeavingBeforeTheResultsStillKeepsTheStarsAndTheRecords) {
    ReachQuestion();
    Play("tap YesButton\nuntil MissionCompletePopup\nwait 2.8\nback\nback\nuntil CharacterHubView");
    EXPECT_EQ(Stars(), kScore);
    // The file is read directly below, so the pending writes must have reached it.
    Services::Save()->WaitForWrites();
    EXPECT_EQ(OnDisk().BankStats.Wallet.CurrentTotal(), kScore);
    EXPECT_EQ(OnDisk().GameStats.MostStarsCollected.GetStat(kHero), kScore);
}

// The stars must be on disk at the moment the app is paused, and closing the results after the
// return must not add them a second time.
TEST_F(RunScreen, MinimisingAtTheResultsKeepsTheStarsShownThere) {
    Crash();
    AwaitResults();
    // Without waiting: a pause waits for the disk.
    Runtime::NotifyPause(true);
    EXPECT_EQ(OnDisk().BankStats.Wallet.CurrentTotal(), kScore);
    Runtime::NotifyPause(false);
    Play("tap CloseButton\nuntil CharacterHubView");
    EXPECT_EQ(Stars(), kScore);
}

TEST_F(RunScreen, LeavingForTheShopCreditsTheStarsOnce) {
    Crash();
    Play("until IAPNotificationPopup");
    // Two taps on the way to the shop, and still one payment of kScore.
    DoubleTap("BuyButton");
    Play("until ShopView");
    EXPECT_EQ(Stars(), kScore);
    Services::Save()->WaitForWrites();
    EXPECT_EQ(OnDisk().GameStats.MostStarsCollected.GetStat(kHero), kScore);
}

TEST_F(RunScreen, LeavingThroughPauseForfeitsTheStars) {
    // The pause button fades in as the run starts.
    Play(
        "wait 0.2\ntap PauseButton\nuntil PausePopup\ntap MenuButton\nuntil AreYouSureExitPopup\ntap YesButton\nuntil "
        "CharacterHubView");
    EXPECT_TRUE(Tracked("Abandoned"));
    // The wallet started empty and the run had 7 on the counter, so zero shows that nothing was
    // paid.
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunScreen, AYesRunsWhileTheConfirmationIsOpenAndNeverCountsAsANo) {
    std::vector<bool> openDuringYes;
    int noes = 0;
    const auto yes = [&] {
        const Ref<AreYouSureExitPopup> popup = Services::View()->GetPopup<AreYouSureExitPopup>();
        // One entry for each call, holding whether the popup was open at that moment. The later
        // comparison with a single true therefore checks the number of calls as well as their
        // timing.
        openDuringYes.push_back(popup && popup->IsShown());
    };
    // A yes that leaves the closing to the popup, which must then not bring the pause popup back.
    Services::View()->RequestPopup<AreYouSureExitPopup>(
        AreYouSureVO{.YesCallback = yes, .NoCallback = [&] { ++noes; }, .PopupToReopen = "PausePopup"});
    Play("until AreYouSureExitPopup\ntap YesButton\nwait 1");
    EXPECT_THAT(openDuringYes, testing::ElementsAre(true));
    EXPECT_EQ(noes, 0);
    EXPECT_FALSE(Services::View()->ArePopupsShowing());
    EXPECT_FALSE(Services::View()->IsPopupShowingOrQueued<PausePopup>());
}

// The counterpart to the run that is abandoned without a completed mission: here the stars are
// paid although the run is logged as abandoned.
TEST_F(RunScreen, LeavingThroughAReopenedPauseKeepsTheStarsOfADoneMission) {
    ReachQuestion();
    Play("tap NoButton\nwait 1\nback\nuntil PausePopup\ntap MenuButton\nuntil AreYouSureExitPopup\ntap NoButton");
    const int score = _engine->CurrentScore();
    Play("until PausePopup\ntap MenuButton\nuntil AreYouSureExitPopup");
    DoubleTap("YesButton");
    Play("until CharacterHubView");
    EXPECT_TRUE(Tracked("Abandoned"));
    EXPECT_EQ(Stars(), score);
}

TEST_F(RunScreen, TheBackKeyResumesOnlyWhenThePopupReallyCloses) {
    // The second press comes while the popup is still opening and must not close it again.
    Play("back\nback\nuntil PausePopup");
    EXPECT_EQ(_engine->CurrentState(), State::None);
    // The second press interrupts the resume 0.7 seconds after the first. Time must still stand at
    // zero two seconds later, so the interrupted resume may not finish behind the popup's back.
    Play("back\nwait 0.7\nback\nuntil PausePopup\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap MenuButton\nuntil AreYouSureExitPopup\nback\nwait 2.2");
    EXPECT_EQ(_engine->CurrentState(), State::Running);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Services::View()->ArePopupsShowing());

    // Losing the foreground during a run brings the pause popup up without any tap.
    Runtime::NotifyPause(true);
    Runtime::NotifyPause(false);
    Play("until PausePopup 1");
}

TEST_F(RunScreen, ThePowerButtonFiresOnceAndGoes) {
    ChargeMeter();
    Play("wait 1.2");
    // The second tap falls on a button that is already on its way out, and must not fire the power
    // again.
    DoubleTap("PowerupButton");
    // On its way onto the bar it keeps a picture, the bar's own symbol.
    EXPECT_FALSE(playtest::FindVisible("PowerupButton/PowerSymbol").empty());
    Play("wait 0.6\nexpect PowerupBar/Slider");
    EXPECT_TRUE(_engine->IsSuperPowerAvailableOrInUse());
    EXPECT_FALSE(playtest::PointOf("PowerupButton"));
}

TEST_F(RunScreen, ThePausePopupHasTheScreenToItself) {
    Services::HelpingHand()->ShowTapHandUISpace(400, 400, 0, /*repeat=*/true, 0);
    Play("until HelpingHandOverlay");
    // The same canvas is held through the whole test. It must be off under the pause popup and
    // under the confirmation, also after the change back from one to the other, and on again once
    // the run resumes.
    const Ref<Canvas> hand = Services::View()->GetOverlay<HelpingHandOverlay>()->Find<Canvas>("UICanvas");
    EXPECT_TRUE(hand->Enabled());

    Play("tap PauseButton\nuntil PausePopup");
    EXPECT_FALSE(hand->Enabled());
    EXPECT_FALSE(playtest::PointOf("PauseButton"));
    Play("tap MenuButton\nuntil AreYouSureExitPopup\ntap NoButton\nuntil PausePopup");
    EXPECT_FALSE(hand->Enabled());
    Play("tap CloseButton\nwait 2.5\nexpect PauseButton");
    EXPECT_TRUE(hand->Enabled());
}

TEST_F(RunScreen, ThePauseButtonFadesWhileTheRunCannotPauseAndIsLiveAfter) {
    const Ref<CanvasGroup> button =
        Services::View()->GetOverlay<InGameUIOverlay>()->Find<CanvasGroup>("UICanvas/SafeArea/PauseButton");
    Play("wait 0.5");
    EXPECT_EQ(button->Alpha, 1);
    Track().ForceLocationChnage();
    ASSERT_TRUE(PlayUntil(State::ChangingLocation, 80));
    Play("wait 0.3");
    EXPECT_LT(button->Alpha, 0.5f);
    // A tap on the faded button must neither open the pause popup nor queue it for later.
    Play("tap PauseButton\nwait 0.5");
    EXPECT_FALSE(Services::View()->IsPopupShowingOrQueued<PausePopup>());

    ASSERT_TRUE(PlayUntil(State::Running, 20));
    Play("wait 0.3");
    EXPECT_EQ(button->Alpha, 1);
    Play("tap PauseButton\nuntil PausePopup 1\ntap CloseButton\nwait 2.5");
    EXPECT_EQ(button->Alpha, 1);
}

TEST_F(RunScreen, AHandThatIsHiddenWhileItLoadsNeverShows) {
    Services::HelpingHand()->ShowTapHandUISpace(100, 100, 0, /*repeat=*/true, 0);
    // Hide arrives before the overlay has finished loading. The wait gives the load time to end,
    // and a late arrival must not bring the hand up.
    Services::HelpingHand()->Hide();
    _session.Wait(0.5f);
    EXPECT_FALSE(playtest::IsScreenShown("HelpingHandOverlay"));
}

TEST_F(RunScreen, TheWorldGoesUndrawnOnlyWhileTheMissionBackdropCoversTheScreen) {
    const Ref<Camera> camera = Camera::Main();
    const LayerMask world = camera->CullingMask;
    const Ref<CanvasGroup> backdrop = _engine->MissionCompleteTransition->BackgroundCanvas->Get<CanvasGroup>();
    Services::MissionService()->UpdateScore(1000);
    // The condition below runs once per check and does the counting as it goes: covered counts the
    // checks with the backdrop fully opaque, wrong those where the camera's mask did not match.
    int covered = 0, wrong = 0;
    _session.WaitUntil(
        [&] {
            // A backdrop with an alpha below 1 still lets the world through, so the world must be
            // drawn until the fade is complete and again as soon as it starts to clear.
            const bool hides = backdrop->GetNode().ActiveInHierarchy() && backdrop->Alpha >= 1;
            covered += hides;
            wrong += camera->CullingMask != (hides ? LayerMask{} : world);
            return playtest::IsScreenShown("MissionCompleteInGameOverlay") && !backdrop->GetNode().ActiveInHierarchy();
        },
        10);
    // Makes sure that the covered state was really seen for a while; otherwise zero mismatches
    // would prove little.
    EXPECT_GT(covered, 60);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(camera->CullingMask, world);
}

}  // namespace
