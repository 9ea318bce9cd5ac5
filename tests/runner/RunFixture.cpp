/*
 * Drives a session of the real game, without rendering, for the tests that derive from the
 * fixture. The constructor gets past the title and the tutorial, and StartRun then fills in
 * `_engine`, which the helpers that touch a run dereference, so it has to come first. Scripts and
 * waits move game time on, while the services and the track are changed directly between them.
 */
#include "runner/RunFixture.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/physics/BoxCollider.h"
#include "playtest/Autoplay.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/track/TrackCollection.h"
#include "services/save/GameData.h"

class GameView;

RunFixture::RunFixture() : _session({.Runtime = {.Seed = 1}, .Render = false}) {
    // The packs join the inventory soon after the title; anything new in it would jump the queue of track events.
    Play("until TitleView\nwait 6");
    Services::InventoryService()->Inventory().RecentlyUnlockedAssets.clear();
    const Ref<TutorialService> tutorial = Services::TutorialService();
    // One past the last step's index, so that no step is left to be shown.
    tutorial->SetTutorialStep(static_cast<int>(tutorial->TutorialSteps.size()));
}

void RunFixture::Play(std::string_view script) {
    playtest::RunScript(_session, script);
}

void RunFixture::StartRun(GameCharacter hero) {
    Services::Data()->SelectedCharacter = hero;
    Services::View()->RequestView<GameView>();
    Play("until GameView");
    _engine = Scenes::FindFirst<GameEngine>();
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(_session.WaitUntil([this] { return _engine->CurrentState() == State::Running; }, 10));
}

void RunFixture::AwaitResults() {
    const auto promoting = [] { return playtest::IsScreenShown("IAPNotificationPopup"); };
    _session.WaitUntil([&] { return promoting() || playtest::IsScreenShown("RunCompletePopup"); }, 6);
    if (promoting()) Play("tap CloseButton");
    Play("until RunCompletePopup 2");
}

bool RunFixture::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The deadline is fixed once, so answering questions uses up the same time: of 20 seconds, a
    // question met after 8 leaves at most 10.8. A false return from Autoplay with neither the
    // condition met nor a popup showing is taken to be the mission's question. `condition` is
    // called again after the loop, so it must bear repeated calls.
    const double end = Time::Clock() + seconds;
    while (!playtest::Autoplay(_session, static_cast<float>(end - Time::Clock()), {.Until = condition})) {
        if (condition() || Services::View()->ArePopupsShowing()) break;
        ++_missionQuestions;
        Play("wait 1\ntap NoButton\nwait 0.2");
    }
    return condition();
}

bool RunFixture::PlayUntil(State state, float seconds) {
    return PlayUntil([=, this] { return _engine->CurrentState() == state; }, seconds);
}

Ref<Node> RunFixture::AddObstacle(float x, float ahead, float bottom, float top) {
    // The parent is the track's last child, so the track must have one. With `ahead` 1 and heights
    // 0 to 12, the centre is at z 2 and y 6.
    const Ref<Node> obstacle =
        Node::Create("Test Obstacle", Track().GetNode().Child(Track().GetNode().ChildCount() - 1));
    obstacle->SetTag("Obstacle");
    obstacle->SetPosition({x, (bottom + top) / 2, ahead + 1});
    obstacle->Add<BoxCollider>()->Size = {2.4f, top - bottom, 2};
    return obstacle;
}

void RunFixture::Collect(const AssetReference& pickup) {
    Instantiate(pickup.Key, {_engine->WorldHolder, Actor().Position() + kForward});
    _session.Wait(0.2f);
}

void RunFixture::ChargeMeter() {
    // Gives up quietly after ten pickups, so a caller that depends on the power should check for
    // it.
    for (int i = 0; i < 10 && !_engine->IsSuperPowerAvailableOrInUse(); ++i) Collect(Track().TrackCollection->Powerup);
}

void RunFixture::ChargePower(const std::string& name) {
    Services::ProfileStatsService()->CharacterStats().LastUpdatedPowerup = name;
    ChargeMeter();
}

void RunFixture::UsePower(const std::string& name) {
    ChargePower(name);
    _engine->UsePowerup();
}

void RunFixture::CrashAndContinue() {
    Services::ProfileStatsService()->BankStats().Wallet.UpdateStat(Services::Data()->SelectedCharacter, 1000);
    const int continues = _engine->TimesRespawned();
    // A grace period may let the first walls be smashed.
    for (int i = 0; i < 20 && _engine->CurrentState() != State::RunOver; ++i) {
        AddObstacle(Actor().Position().x, 1, 0, 12);
        _session.Wait(0.2f);
    }
    Play("until SaveMePopup\ntap ResumeButton");
    // The count is compared with the one from before the crash, since a run may be continued more
    // than once.
    ASSERT_TRUE(_session.WaitUntil([&] { return _engine->TimesRespawned() > continues && Time::Scale() == 1; }, 5));
    _session.Wait(1.5f);
}

void RunFixture::PauseAndResume() {
    // Kept so that a pause during a boss fight is expected to return to the fight, not to plain
    // running.
    const State before = _engine->CurrentState();
    Play("back\nuntil PausePopup");
    const float distance = Track().Distance();
    _session.Wait(1);
    EXPECT_EQ(Track().Distance(), distance);
    Play("tap CloseButton");
    EXPECT_TRUE(_session.WaitUntil(
        [&] { return _engine->CurrentState() == before && !Services::View()->ArePopupsShowing(); }, 3));
}

void RunFixture::CompleteMission() {
    const GameCharacter hero = Services::Data()->SelectedCharacter;
    // Makes sure that the hero has a mission to complete.
    Services::MissionService()->GetOrGenerateMission(hero);
    Services::MissionService()->CompleteMission(hero);
}
