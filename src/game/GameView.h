#pragma once

#include "app/view/BaseView.h"
#include "services/content/GameCharacter.h"

class GameAudio;
class GameEngine;
class InGameUIOverlay;
class MissionTimer;
class PowerupBar;
class PowerupSymbol;
namespace Lumo::Game::Missions {
class Mission;
}
namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

/// The screen of one run. It sets the engine up, shows what the engine reports, pauses, and leads from the run's end
/// through its popups. It counts as shown only once the engine has loaded everything.
class GameView : public BaseView {
public:
    /// Who runs when the screen is opened without a hero.
    GameCharacter DebugSelectedCharacter = GameCharacter::Zephyrin;

    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override {}
    void OnHideStart() override;
    void OnLoadingOverlayClosed() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    /// The stars that going on costs, after that many continues.
    static int ContinuePrice(float difficulty, int baseCost, int timesRespawned);

private:
    // GameView.cpp
    void Listen(bool listen);
    void HandleOverlayCreated(InGameUIOverlay& overlay);
    void HandleAllAssetsLoaded();
    void StartRunWhenReady();
    void HandleMissionComplete(std::shared_ptr<Mission> mission);
    void HandleBackKey();
    /// From the moment another screen has been asked for.
    bool Leaving() const;
    void PauseRun();
    void ResumeRun();

    // GameViewHud.cpp
    void FindWidgets();
    /// Its canvas lies over every popup and loading view, so it must go while one of those has the screen.
    void DrawHUD(bool drawn);
    void FadeInterface(bool shown, float seconds);
    void ShowGameHUD(bool disableScoreAndStarDisplay);
    void ShowWholeHUD() { ShowGameHUD(false); }
    void HideGameHUD();
    void HideInGameUI();
    void LevelIntroCompleted();
    void LevelTutorialStarted();
    void HandleBossIntroStarted() { HideGameHUD(); }
    void HandleBossIntroCompleted();
    void HandleBossOutroStarted() { HideGameHUD(); }
    void HandleBossOutroCompleted() { ShowWholeHUD(); }
    void HandlePowerupUpdated(Vec3 position, float amount);
    void HandlePowerupCharged(Vec3 position, int index);
    void HandleBossPowerupSelected(Vec3 position);
    void HandleWaitingForPowerup();
    void HandlePowerupPressed();
    void HandleDistanceChanged(float bonus);
    void HandleScoreChanged(float bonus);

    // GameViewEnd.cpp
    void HandleRunOver();
    void ShowSaveMePopup();
    void ResumeRunAfterSave();
    void HandleGameRestartComplete();
    void RunFinished();
    void ShowMissionCompletePopup();
    void ShowIAPNotification();
    void ShowRunCompletePopup();
    void ExitGameViaPause();
    void ReportMissionEnd(const std::string& endType);
    void RecordBestValues();
    void CreditStars();
    void SettleFinishedRun();

    Ref<GameEngine> _gameEngine;
    Ref<GameAudio> _gameAudio;
    Ref<PowerupBar> _powerupBar;
    Ref<PowerupSymbol> _powerupSymbol;
    Ref<MissionTimer> _timer;
    Ref<CanvasGroup> _uiCanvasGroup;
    Ref<CanvasGroup> _gameHudGroup;
    Ref<CanvasGroup> _levelStartCanvasGroup;
    Ref<CanvasGroup> _resetCanvas;
    Ref<Text> _scoreText, _extraScoreText;
    Ref<Text> _distanceText, _extraDistanceText;
    Ref<InGameUIOverlay> _ui;

    std::shared_ptr<Mission> _missionCompleted;
    /// The picture of the results' reward, read ahead as the mission is done.
    std::vector<platform::AnyAssetPtr> _rewardPicture;
    /// The scene of the mission's question, read under the cover, so that asking it mid-run only builds it.
    platform::AnyAssetPtr _missionQuestionScene;
    bool _hasCompletedMission = false;
    bool _isTutorial = false;
    bool _assetsLoaded = false;
    bool _runCompleted = false;
    bool _starsCredited = false;
    bool _leaving = false;
    bool _pauseButtonWasShown = false;

    PLATFORM_COMPONENT(GameView, BaseView, (DebugSelectedCharacter))
};
