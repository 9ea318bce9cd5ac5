/*
 * Leads a run from its end to its results. `HandleRunOver` either offers a paid continue, which
 * returns to play, or goes to `RunFinished`, which closes the run and starts a chain of popups:
 * mission complete if there was one, perhaps a shop notice, then the results. Each popup's close
 * callback opens the next. `_runCompleted` lets a run finish only once and `_starsCredited` lets
 * it be paid only once, so `SettleFinishedRun` can be called from several exits, in whatever order
 * they come.
 */
#include "analytics/FirebaseTrackingManager.h"
#include "analytics/NightveilTrackingEvents.h"
#include "app/startup/Services.h"
#include "game/GameAudio.h"
#include "game/GameView.h"
#include "game/SelectedHero.h"
#include "game/Smooth.h"
#include "game/overlays/InGameUIOverlay.h"
#include "game/popups/RunPopupPayloads.h"
#include "platform/ui/CanvasGroup.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/missions/Mission.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/engine/GameEngine.h"
#include "runner/engine/IGameSettings.h"
#include "services/save/GameData.h"
#include "shop/BrackenIAPManager.h"
#include "shop/IAPNotificationPopup.h"

class MissionCompletePopup;
class RunCompletePopup;
class SaveMePopup;

namespace {

using Tracking = NightveilTrackingEvents;

// With three respawns behind it, the next end of the run finishes it without an offer.
constexpr int kMostContinues = 3;
constexpr float kOfferSeconds = 5;
constexpr float kFadeSeconds = 0.3f;
constexpr float kCoverSeconds = 0.2f;

// Writes only a higher value, for the selected hero. Recording the same run twice therefore
// changes nothing, which `RecordBestValues` relies on: the results and `SettleFinishedRun` both
// call it.
void RaiseTo(LinkedStatInt<GameCharacter>& best, int value) {
    if (best.GetStat(SelectedHero::Name()) < value) best.SetStat(SelectedHero::Name(), value);
}

}  // namespace

int GameView::ContinuePrice(float difficulty, int baseCost, int timesRespawned) {
    // Rounded before it is multiplied, so each continue costs a whole multiple of the first. With
    // difficulty 1 and a base cost of 100 the first costs 1.5 * 100 = 150; after two respawns the
    // price is 150 * 3 = 450.
    return RoundToInt((difficulty + 0.5f) * static_cast<float>(baseCost)) * (timesRespawned + 1);
}

void GameView::HandleRunOver() {
    Log::Info("Handle Run Over");
    if (_runCompleted) return;
    _ui->HidePauseButton();
    FadeInterface(false, kFadeSeconds);
    const bool chosen = _gameEngine->CurrentState() == GameEngine::GameState::ManualRunOver;
    // A run that the player ended, a tutorial run and one with no continues left skip the offer.
    if (chosen || _isTutorial || _gameEngine->TimesRespawned() >= kMostContinues) return RunFinished();
    ShowSaveMePopup();
}

void GameView::ShowSaveMePopup() {
    const int price = ContinuePrice(Services::DifficultyService()->Difficulty(),
                                    _gameEngine->GameSettings->RespawnBaseCost(), _gameEngine->TimesRespawned());
    // A player who cannot pay is not asked; the run ends as if the offer had been declined.
    if (!Services::ProfileStatsService()->BankStats().CanPurchase(price)) return RunFinished();
    _gameAudio->SaveMePopup();
    RequestPopup<SaveMePopup>(SaveMePopupVO{.Time = kOfferSeconds,
                                            .Cost = price,
                                            .SavedCallback = {this, &GameView::ResumeRunAfterSave},
                                            .FailedCallback = {this, &GameView::RunFinished}});
}

void GameView::ResumeRunAfterSave() {
    Services::Analytics()->TrackChracterEvent(Tracking::EVENT_RUN_SAVED);
    FadeInterface(true, kFadeSeconds);
    // The cover is made opaque before the engine resumes, so that the reset happens behind it.
    // `HandleGameRestartComplete` takes it away.
    _resetCanvas->GetNode().SetActive(true);
    _resetCanvas->Alpha = 1;
    _gameEngine->ResumeAfterRunEnded();
}

void GameView::HandleGameRestartComplete() {
    // `HandleRunOver` hid the button, and it returns only now, when the restart is done, not when
    // the continue is bought.
    _ui->ShowPauseButton();
    // The cover stays for 0.2 seconds, then fades for another 0.2. It runs in real time, so the
    // time scale cannot hold it up.
    FadeAway(_resetCanvas, kCoverSeconds).Delay(kCoverSeconds).RealTime();
}

void GameView::RunFinished() {
    if (_runCompleted) return;
    // The last metres may still complete the mission.
    _gameEngine->RunFinishedByUser();
    // Set after the engine has finished, yet before any popup is asked for. From here on the back
    // key leads to the hub, and leaving or suspending the app settles the run.
    _runCompleted = true;
    ReportMissionEnd(_gameEngine->CurrentState() == GameEngine::GameState::ManualRunOver
                         ? Tracking::PARAM_MISSION_ENDED_MISSION_COMPLETE
                         : Tracking::PARAM_MISSION_ENDED_OBSTACLE);
    // Must be tested after `RunFinishedByUser`, which may still lead to `HandleMissionComplete`
    // and set this flag.
    if (!_hasCompletedMission) {
        Services::DifficultyService()->FailedRun(_gameEngine->CurrentDistance());
        return ShowIAPNotification();
    }
    // A mission may have no reward, and then no unlock is reported. The number sent is one above
    // the mission's own: 4 is sent as 5.
    if (_missionCompleted->Reward) {
        Services::Analytics()->TrackChracterEvent(
            Tracking::EVENT_REWARD_UNLOCKED,
            {{Tracking::PARAM_MISSION_NUMBER, CappedSum(_missionCompleted->MissionNumber(), 1)}});
    }
    Services::DifficultyService()->CompletedRun(_gameEngine->CurrentDistance());
    ShowMissionCompletePopup();
}

void GameView::ShowMissionCompletePopup() {
    _gameAudio->MissionCompletePopup();
    RequestPopup<MissionCompletePopup>(MissionCompletePopupVO{.CloseCallback = {this, &GameView::ShowIAPNotification},
                                                              .Mission = _missionCompleted,
                                                              .Character = _gameEngine->CharacterData()});
}

void GameView::ShowIAPNotification() {
    // This is also a close callback, so it can arrive once another screen has been asked for; a
    // new popup would then open over the change.
    if (Leaving()) return;
    const Ref<BrackenIAPManager> store = Services::IAPManager();
    if (!store->IsAbleToShowNotificationPopupInRun() || _isTutorial) return ShowRunCompletePopup();
    HideInGameUI();
    // The exit callback pays the stars because that way out does not pass through
    // `ShowRunCompletePopup`, whose popup carries the usual callback for it.
    RequestPopup<IAPNotificationPopup>(IAPNotificationVO{.IAPData = store->GetNextAvailableIAPToPromote(),
                                                         .CloseCallback = {this, &GameView::ShowRunCompletePopup},
                                                         .ExitCallback = {this, &GameView::CreditStars}});
}

void GameView::ShowRunCompletePopup() {
    if (Leaving()) return;
    _ui->Show(/*mission=*/true, /*stars=*/false);
    RequestPopupClose<SaveMePopup>();
    // The results need only `_hasCompletedMission`, so the mission itself can be let go.
    _missionCompleted = nullptr;
    const int tutorialTrack = Services::TutorialService()->CurrentStepForView();
    Log::Info("Is in tutorial?? {}", tutorialTrack);

    // Comes before the stats are read for the popup, so that a new record is shown as the best:
    // with an old best of 80 and a score of 120, both figures read 120.
    RecordBestValues();
    const GameStats& stats = Services::ProfileStatsService()->GameStats();
    RequestPopup<RunCompletePopup>(RunCompleteVO{.Score = _gameEngine->CurrentScore(),
                                                 .BestScore = stats.MostStarsCollected.GetStat(SelectedHero::Name()),
                                                 .Distance = _gameEngine->CurrentDistance(),
                                                 .BestDistance = stats.FurthestRun.GetStat(SelectedHero::Name()),
                                                 .HasCompletedMission = _hasCompletedMission,
                                                 .IsInTutorial = _isTutorial && tutorialTrack <= 0,
                                                 .Character = _gameEngine->CharacterData(),
                                                 .CreditStars = {this, &GameView::CreditStars}});
    // Keeps the best values that were just recorded. `SettleFinishedRun` saves again on leaving,
    // with the stars included.
    Services::Data()->Save();
}

void GameView::ExitGameViaPause() {
    ReportMissionEnd(Tracking::PARAM_MISSION_ENDED_ABANDONED);
    // An abandoned run does not set `_runCompleted` here, so `SettleFinishedRun` would pass it
    // over. Its stars count only if the mission was done before the player left.
    if (_hasCompletedMission) CreditStars();
}

void GameView::ReportMissionEnd(const std::string& endType) {
    Services::Analytics()->MissionEnd(endType, _gameEngine->CurrentScore(), _gameEngine->CurrentDistance(),
                                      _hasCompletedMission);
}

void GameView::RecordBestValues() {
    GameStats& stats = Services::ProfileStatsService()->GameStats();
    Log::Info("Most Stars :: {}", stats.MostStarsCollected.GetStat(SelectedHero::Name()));
    RaiseTo(stats.MostStarsCollected, _gameEngine->CurrentScore());
    RaiseTo(stats.FurthestRun, _gameEngine->CurrentDistance());
}

void GameView::CreditStars() {
    // The results, the shop notice's exit, the pause exit and `SettleFinishedRun` can all ask for
    // payment; only the first request adds to the wallet.
    if (std::exchange(_starsCredited, true)) return;
    Services::ProfileStatsService()->BankStats().AddToWallet(SelectedHero::Name(), _gameEngine->CurrentScore());
}

/// However a finished run is left, even before its results have shown, nothing of it is lost.
void GameView::SettleFinishedRun() {
    // A run still in play is left alone, since its score and distance may yet grow.
    if (!_runCompleted) return;
    RecordBestValues();
    CreditStars();
    Services::Data()->Save();
}

void GameView::OnAppPause(bool paused) {
    // A suspended app may be ended by the system without another call, so a finished run is
    // written now. Coming back and settling again changes nothing.
    if (paused) SettleFinishedRun();
}

void GameView::OnAppQuit() {
    SettleFinishedRun();
}
