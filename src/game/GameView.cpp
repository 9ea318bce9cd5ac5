/*
 * Runs the screen of a run from opening to leaving. Opening finds the widgets, subscribes to the
 * engine and sets it up; the engine's loading and the in-game overlay then finish in either order,
 * and `StartRunWhenReady` waits for both before the intro begins. From then on `Update` refreshes
 * the pause button and reads the back key on each frame. `PauseRun` and `ResumeRun` are a pair:
 * whatever the first stops or hides, the second must bring back. Leaving settles a finished run
 * before it unsubscribes.
 */
#include "game/GameView.h"

#include "app/startup/Services.h"
#include "app/view/tutorial/HelpingHand.h"
#include "game/GameAudio.h"
#include "game/SelectedHero.h"
#include "game/Smooth.h"
#include "game/hud/MissionTimer.h"
#include "game/hud/PowerupBar.h"
#include "game/hud/PowerupSymbol.h"
#include "game/overlays/InGameUIOverlay.h"
#include "game/overlays/MissionCompleteInGameOverlay.h"
#include "game/overlays/MissionCompleteOverlayVO.h"
#include "game/popups/MissionCompletePopup.h"
#include "game/popups/PausePopup.h"
#include "platform/input/Keyboard.h"
#include "platform/render/Graphics.h"
#include "platform/render/Sprite.h"
#include "platform/render/TemplatePictures.h"
#include "platform/text/Text.h"
#include "progression/missions/MissionService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/engine/GameEngine.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/SoundManager.h"
#include "services/content/AddressablesService.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"

class CharacterHubView;
class GameUIOverlay;

namespace {

// After a pause the time scale climbs back to 1 over this long, so that play does not return at
// full speed at once.
constexpr float kResumeSeconds = 2;

// Lists the states that refuse a pause, so a state added to the engine can be paused unless it is
// entered here too.
bool CanPauseIn(GameEngine::GameState state) {
    using enum GameEngine::GameState;
    constexpr std::array kBusy{None, Cutscene, RunOver, ManualRunOver, Respawn, SwitchingToVehicle, ChangingLocation};
    return std::ranges::count(kBusy, state) == 0;
}

}  // namespace

void GameView::OnShowStart(const Payload& payload) {
    RequestOverlayClose<GameUIOverlay>();
    // Comes first, because `Listen` and the set-up calls below use the power bar and the texts
    // that it finds.
    FindWidgets();
    _gameAudio = Get<GameAudio>();
    _gameEngine = Scenes::FindFirst<GameEngine>();

    // Read before the fallback hero is stored on the next line. The engine is told of it too, so
    // it must keep saying how the screen was opened.
    const bool isDebug = SelectedHero::Name() == GameCharacter::None;
    if (isDebug) Services::Data()->SelectedCharacter = DebugSelectedCharacter;
    _gameEngine->StartDebugPlayback();
    const AssetPtr<CharacterData> hero = SelectedHero::Record();
    const Ref<TutorialService> tutorial = Services::TutorialService();
    _isTutorial = tutorial->RequiresTutorialStep<GameView>();

    // Needs the engine and the power bar, which were found above. It comes before the engine's
    // `Setup`, so that an event raised during set-up, such as `EventAllAssetsLoaded`, still finds
    // its handler.
    Listen(true);
    _gameEngine->Setup(hero, _gameAudio, _isTutorial, tutorial->CurrentStepForView(), isDebug);
    _gameAudio->Setup(hero->GetLocalisedAudioData());
    _gameAudio->HoldRunSounds(*hero);
    _missionQuestionScene = Assets::TryLoad<SceneData>(TypeName<MissionCompleteInGameOverlay>());
    _powerupBar->Setup(_gameEngine, hero->Powerups);
    _powerupSymbol->Setup(_gameEngine, _powerupBar);
    _gameEngine->BindToScore({this, [this](int score) { _scoreText->SetText(std::to_string(score)); }});
    _gameEngine->BindToDistance({this, [this](int distance) { _distanceText->SetText(std::to_string(distance)); }});

    BaseView::OnShowStart(payload);
    // Until `HandleOverlayCreated` has run, `_ui` is empty, and both `Update` and
    // `StartRunWhenReady` turn back.
    _viewManager->RequestOverlay<InGameUIOverlay>({}, {this, &GameView::HandleOverlayCreated});
    Log::Info("What is the graphics device {}", Graphics::DeviceName());
}

// One list serves both subscribing and unsubscribing, so an event added here is also removed when
// the screen hides. It dereferences the engine and the power bar, so both must have been found.
void GameView::Listen(bool listen) {
    const auto on = [this, listen](auto& event, auto handler) {
        listen ? event.Add(this, handler) : event.Remove(this, handler);
    };
    GameEngine& engine = *_gameEngine;
    on(engine.EventAllAssetsLoaded, &GameView::HandleAllAssetsLoaded);
    on(engine.EventLevelIntroCompleted, &GameView::LevelIntroCompleted);
    on(engine.EventTutorialStarted, &GameView::LevelTutorialStarted);
    on(engine.EventPowerupUpdated, &GameView::HandlePowerupUpdated);
    on(engine.EventPowerupSelected, &GameView::HandlePowerupCharged);
    on(engine.EventBossPowerupSelected, &GameView::HandleBossPowerupSelected);
    on(engine.EventRunComplete, &GameView::HandleRunOver);
    on(engine.EventRestartComplete, &GameView::HandleGameRestartComplete);
    on(engine.EventBossIntroStarted, &GameView::HandleBossIntroStarted);
    on(engine.EventBossIntroCompleted, &GameView::HandleBossIntroCompleted);
    on(engine.EventBossOutroStarted, &GameView::HandleBossOutroStarted);
    on(engine.EventBossOutroCompleted, &GameView::HandleBossOutroCompleted);
    on(engine.EventWaitingForPowerup, &GameView::HandleWaitingForPowerup);
    on(engine.EventDistanceChanged, &GameView::HandleDistanceChanged);
    on(engine.EventScoreChanged, &GameView::HandleScoreChanged);
    on(_powerupBar->EventPowerupPressed, &GameView::HandlePowerupPressed);
    on(Services::MissionService()->OnMissionComplete, &GameView::HandleMissionComplete);
}

void GameView::HandleOverlayCreated(InGameUIOverlay& overlay) {
    _ui = overlay;
    // The overlay arrives before the run does: the button gets its callback now but stays hidden,
    // and only the mission box is left in view. `ShowGameHUD` brings the button out after the
    // intro.
    overlay.SetPauseCallback({this, &GameView::PauseRun});
    overlay.HidePauseButton();
    overlay.Hide(/*mission=*/false, /*stars=*/true);
    overlay.HideMissionPlayButton();
    StartRunWhenReady();
}

void GameView::HandleAllAssetsLoaded() {
    // The engine raises it again for every later actor.
    if (!std::exchange(_assetsLoaded, true)) StartRunWhenReady();
}

// Called once by each of the two things it waits for. Whichever comes first finds the other
// missing and returns; the second starts the run. With `_assetsLoaded` raised only once, the intro
// cannot start again for a later actor.
void GameView::StartRunWhenReady() {
    if (!_assetsLoaded || !_ui) return;
    // Calls the base directly, because this class overrides `OnShowComplete` with an empty body.
    // That is how the screen counts as shown only now.
    BaseView::OnShowComplete();
    _timer->Setup(_gameEngine,
                  Services::MissionService()->GetOrGenerateMission(SelectedHero::Name())->TimedObjective());
    _gameEngine->StartLevelIntro();
    _ui->Show(/*mission=*/true, /*stars=*/false);
    _gameAudio->IntroStarted();
}

void GameView::OnHideStart() {
    // Set before anything else, so that a popup callback that arrives during the steps below finds
    // `Leaving()` true and opens nothing further.
    _leaving = true;
    _missionQuestionScene = {};
    SettleFinishedRun();
    // A run that is left before its end counts as a failed tutorial step.
    if (!_runCompleted) Services::TutorialService()->FailedTutorialStep<GameView>();
    Services::HelpingHand()->Hide();
    Listen(false);
    _viewManager->ClearPopupQueue();
    RequestOverlayClose<InGameUIOverlay>();
    DrawHUD(false);
    BaseView::OnHideStart();
}

void GameView::OnLoadingOverlayClosed() {
    _gameEngine->CoverLifted();
}

void GameView::HandleMissionComplete(std::shared_ptr<Mission> mission) {
    // The results show the reward, which nothing in the run has drawn; the tally comes first. It goes to the device
    // only as the results draw it, since the run may go on, and sending a sheet costs a frame of play.
    if (const AssetPtr<CharacterData>& hero = _gameEngine->CharacterData()) {
        const AssetReference& reward = MissionCompletePopup::RewardPicture(*mission, *hero);
        _rewardPicture = {Services::Addressables()->LoadAssetFromReferenceNonAsync<Sprite>(reward)};
        RunTask(ReadPicturesAheadAsTheyCome(_rewardPicture, /*inPerspective=*/false, SendAhead::OnFirstDraw));
    }
    // From here on the steps need no hero data; without it only the read-ahead of the reward
    // picture is left out.
    _timer->CompleteTimer();
    MissionCompleteOverlayVO vo;
    vo.Objectives = mission->Objectives();
    // A copy: the sub-objective is shown as a row, but it is no objective of the mission's own. The overlay leaves out
    // a row that has nothing in it.
    if (const std::shared_ptr<Objective> timed = mission->TimedObjective())
        vo.Objectives.push_back(timed->SubObjective());
    Services::TutorialService()->CompletedTutorialStep<GameView>();
    Log::Info("mission complete!");
    // The engine gets both callbacks, so it decides when the HUD goes and comes back around the
    // mission's overlay.
    _gameEngine->MissionCompleted(vo, {this, &GameView::HideGameHUD}, {this, &GameView::ShowWholeHUD});
    // Moved last, since the lines above still read `mission`. `RunFinished` and the results' popup
    // take it from the member.
    _missionCompleted = std::move(mission);
    // Kept apart from the pointer, which `ShowRunCompletePopup` clears while the flag is still
    // needed.
    _hasCompletedMission = true;
}

void GameView::Update() {
    if (!_ui) return;
    // Paused, the engine is idle too, but then the button is away and must come back live.
    _ui->SetPauseRefused(!_paused && !CanPauseIn(_gameEngine->CurrentState()));
    if (Keyboard::BackPressed() && !Leaving()) HandleBackKey();
}

bool GameView::Leaving() const {
    return _leaving || _viewManager->IsChangingView();
}

// Tried in this order: a finished run leads to the hub, a live run is paused, and a paused run has
// its popup closed and goes on. `PauseRun` makes its own checks, so a press in a busy state does
// nothing.
void GameView::HandleBackKey() {
    if (_runCompleted) {
        // The run's start, or its results, chose the mask wipe.
        SelectedHero::ShowOnMaskWipe();
        return RequestView<CharacterHubView>();
    }
    if (!_paused) return PauseRun();

    // The pause popup or its exit confirmation, which cannot close while it is still opening.
    const Ref<BasePopup> popup = _viewManager->GetPopup<BasePopup>();
    // The press is dropped and the run stays paused; a later press can try again.
    if (!popup || !popup->IsShown()) return;
    _viewManager->RequestPopupClose(popup->GetTypeName());
    Services::Sound()->VOChannel->ResumeAudio();
    ResumeRun();
}

void GameView::PauseRun() {
    // Checked here as well as in `Update`, because the back key comes straight to this method,
    // whatever the button shows. All refusals come before the first change, so a refused pause
    // leaves nothing to undo.
    if (Leaving() || !CanPauseIn(_gameEngine->CurrentState())) return;
    if (_viewManager->IsPopupShowingOrQueued<PausePopup>() ||
        _viewManager->IsOverlayShowing<MissionCompleteInGameOverlay>())
        return;

    _gameEngine->Pause();
    // The engine's pause and the zero time scale are separate, and `ResumeRun` has to lift both.
    Time::SetScale(0);
    RequestPopup<PausePopup>(PausePopupVO{.callback = {this, &GameView::ResumeRun},
                                          .hideStartCallback = {this, &GameView::HideInGameUI},
                                          .exitGameCallback = {this, &GameView::ExitGameViaPause}});
    _paused = true;
    DrawHUD(false);
    // The run's popups sort under the overlay, so the button would stand bright over the pause popup, doing nothing.
    _pauseButtonWasShown = _ui->IsPauseButtonShown();
    // Must follow the line above: hidden first, the button would be remembered as away, and
    // `ResumeRun` would not bring it back.
    _ui->HidePauseButton();
    _ui->Show(/*mission=*/true, /*stars=*/false);
}

void GameView::ResumeRun() {
    // Both the pause popup's callback and the back key lead here. The exchange lets one call
    // through for each pause, so a second one neither restarts the time ramp nor resumes the
    // engine again.
    if (!std::exchange(_paused, false)) return;
    Log::Info("Resuming run");
    DrawHUD(true);
    if (std::exchange(_pauseButtonWasShown, false)) _ui->ShowPauseButton();
    SmoothTimeScale(1, kResumeSeconds);
    _gameEngine->ResumeFromPause();
}
