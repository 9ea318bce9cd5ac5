/*
 * Runs the special stretches of a run: the boss fight, the vehicle ride, the change of location
 * and the restart after a continue. Each is a chain of callbacks in which the engine starts a load
 * or an animation, and the next method runs when that reports back. They share _actor,
 * _characterMode and the track's pause and resume calls, so a broken chain can leave the run
 * paused or the track without new tiles. The current boss and vehicle data must be set before
 * their chains begin.
 */
#include "runner/engine/GameEngine.h"

#include "app/startup/Services.h"
#include "game/GameAudio.h"
#include "game/TransitionManager.h"
#include "platform/content/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/render/TemplatePictures.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/actors/BaseActor.h"
#include "runner/camera/GameCameraController.h"
#include "runner/cutscenes/BossCutsceneAnimator.h"
#include "runner/cutscenes/VehicleTransitionAnimator.h"
#include "runner/track/TrackManager.h"
#include "services/content/AddressablesService.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"
#include "services/save/GameData.h"

using enum GameEngine::GameState;

namespace {

constexpr float kLocationExitSeconds = 0.2f;
constexpr float kRestartEaseSeconds = 1;

}  // namespace

// The boss.

void GameEngine::ReadBossPicturesAhead() {
    // The pictures are gathered only while the list is empty; a later call just reads the same
    // ones ahead again. A boss template or backdrop that does not load is left out, which costs
    // only the head start. _currentBossData must be set.
    if (_bossPictures.empty()) {
        if (const AssetPtr<Template> boss = Assets::TryLoad<Template>(_currentBossData->Boss.Key)) {
            _bossPictures = PicturesOf(*boss);
        }
        const AssetReference& backdrop = _currentBossData->BossIntroBackground;
        if (AssetPtr<Sprite> sprite = Services::Addressables()->LoadAssetFromReferenceNonAsync<Sprite>(backdrop)) {
            _bossPictures.push_back(std::move(sprite));
        }
    }
    RunTask(ReadPicturesAheadAsTheyCome(_bossPictures, /*inPerspective=*/true));
}

// The boss pictures are read again only if they were gathered before, which also ensures that
// there is a boss. The runner's list is replaced by one that includes the hidden parts.
void GameEngine::CoverLifted() {
    if (!_bossPictures.empty()) ReadBossPicturesAhead();
    // The runner's hidden parts, the glow of a power and the burst of a hit, would send their sheet to the device on
    // the busy frame of the first power; read now, it goes on one of the calm first frames of the run.
    const AssetPtr<Template> runner =
        _characterData ? Assets::TryLoad<Template>(_characterData->Character.Key) : nullptr;
    if (runner) {
        _runnerPictures = PicturesOf(*runner, /*hiddenToo=*/true);
        RunTask(ReadPicturesAheadAsTheyCome(_runnerPictures, /*inPerspective=*/true));
    }
}

// Any power is unloaded first, which restores the settings and empties the charge, so the fight
// counts from zero towards the boss's own need.
void GameEngine::BossSectionStarted() {
    Log::Info("Boss Section Started");
    UnloadSuperPower();
    ChangeState(BossFight);
    // A hit while the boss is still loading would end the run underneath its intro.
    _actor->MakeInvincible();
    RunTask(SpawnBoss());
    EventPowerupEnded.Raise();
}

// The run goes on while the boss loads; only once it exists does track creation pause and the
// intro begin. A boss that fails to load abandons the run.
Routine GameEngine::SpawnBoss() {
    _boss = co_await Services::Addressables()->InstantiateFromReference(_currentBossData->Boss, {}, {}, BossCutscene);
    if (!_boss) co_return AbandonLoading(_currentBossData->Boss.Key);

    _trackManager->PauseCreation();
    _gameAudio->BossIntro(_currentBossData->BossIntroMusic);
    BossCutscene->StartBossIntro(_boss, _actor, _currentBossData, {this, &GameEngine::BossIntroAnimationComplete});
    CenterActor();
    EventBossIntroStarted.Raise();
}

// Creation resumes before boss segments are asked for, ending the pause that SpawnBoss began.
void GameEngine::BossIntroAnimationComplete() {
    _gameAudio->BossStarted(_currentBossData->BossLevelMusic);
    _trackManager->ResumeCreation();
    _trackManager->BeginPlacingBossSegments();
    EventBossIntroCompleted.Raise();
}

// Reached from UsePowerup when the boss charge is used. The state stays BossFight through the
// outro, until BossOutroAnimationComplete sets it to Running, so the actor is made invincible for
// the scene.
void GameEngine::DestroyBoss() {
    _actor->MakeInvincible();
    _trackManager->StopBoss();
    _trackManager->PauseCreation();
    CenterActor();
    _gameAudio->BossComplete(_currentBossData->BossCompleteMusic);
    EventBossOutroStarted.Raise();
    BossCutscene->StartBossOutro(_boss, _actor, _characterData, _currentBossData, {this, &GameEngine::BossDismissed},
                                 {this, &GameEngine::BossOutroAnimationComplete});
}

// Called by the outro to let the track move on from the boss while the rest of the scene plays.
void GameEngine::BossDismissed() {
    _trackManager->ResumeCreation();
    _trackManager->BossComplete();
}

void GameEngine::BossOutroAnimationComplete() {
    // Added only after the outro, and removed by the handler itself, so each defeated boss is
    // counted once.
    _trackManager->EventBossSectionExited.Add(this, &GameEngine::HandleBossSectionExited);
    EventPowerupEnded.Raise();
    ChangeState(Running);
    EventBossOutroCompleted.Raise();
}

void GameEngine::HandleBossSectionExited() {
    Log::Info("Exiting boss section trigger");
    _trackManager->EventBossSectionExited.Remove(this, &GameEngine::HandleBossSectionExited);
    Services::ProfileStatsService()->GameStats().TotalBossesDefeated.UpdateStat(Services::Data()->SelectedCharacter, 1);
    // The mission service is given the boss object, so the report has to come before the boss is
    // destroyed.
    Services::MissionService()->OnObjectInteraction(_boss, ObjectiveInteraction::Defeated, _currentTime);
    _boss->Destroy();
}

// Vehicles.

AssetPtr<VehicleData> GameEngine::GetNextVehicleToSpawn() {
    // The draw overwrites _currentVehicleData each time, so a vehicle drawn for one pickup can be
    // replaced by the next draw before the first is collected.
    _currentVehicleData =
        Services::InventoryService()->GetRandomUnlockedVehicleForCharacter(_characterData->CharacterName);
    return _currentVehicleData;
}

// Uses the vehicle from the pickup or draws one; if the hero has none unlocked, the run simply
// goes on. Otherwise the power is unloaded while the hero is still the current actor, because the
// overlay belongs to him.
void GameEngine::StartVehicleSection() {
    if (_currentVehicleData || GetNextVehicleToSpawn()) {
        UnloadSuperPower();
        _actor->StartCutscene(true, {GameCamera, &GameCameraController::StopWatchingActor});
        GameCamera->SetVehicleCameraSettings(_currentVehicleData->VehicleCameraDistance,
                                             _currentVehicleData->VehicleCameraHeightOffset);
        // Set ahead of the load, because AssignActorFromObject passes the mode to the camera
        // together with the new actor.
        _characterMode = CharacterMode::Vehicle;
        RunTask(PreloadNewActor(_currentVehicleData->Vehicle, {this, &GameEngine::HandleVehiclePreloaded}));
    } else {
        ChangeState(Running);
    }
    _gameAudio->CollectPowerup(false);
}

// The vehicle exists now, but _actor is still the hero, and the animator needs both for the
// changeover.
void GameEngine::HandleVehiclePreloaded(Ref<Node> vehicle) {
    _gameAudio->Setup(_currentVehicleData->VehicleAudio);
    VehicleTransitionAnimator->BeginVehicleInTransition(_actor, _characterData, vehicle, _currentVehicleData,
                                                        {this, &GameEngine::VehicleIntroTrackHidden},
                                                        {this, &GameEngine::VehicleIntroAnimationComplete});
    _gameAudio->StartVehicleSection();
}

void GameEngine::VehicleIntroTrackHidden(Ref<Node>) {
    Log::Info("Track Hidden");
    _trackManager->StartedVehicleSection(_currentVehicleData->TrackLayer);
}

// The cutscene is ended on the hero first, since AssignActorFromObject destroys him and makes the
// vehicle the actor.
void GameEngine::VehicleIntroAnimationComplete(Ref<Node> vehicle) {
    _actor->EndCutscene();
    AssignActorFromObject(vehicle);
    _gameAudio->StartVehicleSection();
}

// Starts the way back to the hero: the vehicle falls, the hero is preloaded, the outro plays, and
// VehicleOutroAnimationComplete lifts this pause. The audio returns to the hero's set straight
// away.
void GameEngine::EndVehicleSection() {
    Log::Info("Vehicle Section Ended!");
    Pause();
    _actor->AnimatedMoveToCenter();
    _actor->FallToGround({this, &GameEngine::VehicleFellToGround});
    _gameAudio->EndVehicle();
    _gameAudio->Setup(_characterData->GetLocalisedAudioData());
}

// The mode changes before the hero is loaded, so that the camera gets the hero's mode in
// VehicleOutroCameraMatchStart.
void GameEngine::VehicleFellToGround() {
    _actor->StartCutscene(true);
    _actor->MakeInvincible();
    _characterMode = CharacterMode::Character;
    RunTask(PreloadNewActor(_characterData->Character, {this, &GameEngine::HandleCharacterPreloaded}));
}

void GameEngine::HandleCharacterPreloaded(Ref<Node> character) {
    VehicleTransitionAnimator->BeginVehicleOutroTransition(
        NodeRef(_actor), character, {this, &GameEngine::VehicleOutroTrackHidden},
        {this, &GameEngine::VehicleOutroCameraMatchStart}, {this, &GameEngine::VehicleOutroAnimationComplete});
}

// Obstacles are cleared while the track is out of sight, so that the returning hero does not land
// on one.
void GameEngine::VehicleOutroTrackHidden() {
    _trackManager->ClearCurrentSectionOfObstacles();
    GameCamera->StopWatchingActor();
}

// The camera follows the new hero already, although _actor is still the vehicle until the outro
// ends.
void GameEngine::VehicleOutroCameraMatchStart(Ref<Node> character) {
    GameCamera->SetActor(this, character->Get<BaseActor>(), _characterMode);
}

// The pause from EndVehicleSection is lifted before the hero takes over, because
// AssignActorFromObject decides by the current state whether to set the run going.
void GameEngine::VehicleOutroAnimationComplete(Ref<Node> character) {
    Log::Info("VehicleOutroAnimationComplete");
    _actor->EndCutscene();
    ResumeFromPause();
    AssignActorFromObject(character);
    // Cleared so that the next section draws a new vehicle, unless its pickup brings one.
    _currentVehicleData = nullptr;
}

// Locations.

AssetPtr<LocationData> GameEngine::GetNextLocation() const {
    return _trackManager->NextLocation();
}

void GameEngine::StartLocationSection() {
    _gameAudio->EnteredLocationPortal();
    MissionCompleteTransition->StartLocationTransition(
        _actor, GetNextLocation(), {this, &GameEngine::LocationTransitionTrackHidden},
        {this, &GameEngine::LocationTransitionTrackResumed}, {this, &GameEngine::LocationTransitionComplete});
}

// The transition is held until the track has changed location and calls
// ContinueLocationTransition. The fog is read after ChangeLocation, so that it is the new
// location's.
void GameEngine::LocationTransitionTrackHidden() {
    MissionCompleteTransition->PauseLocationTransition();
    _trackManager->ChangeLocation({MissionCompleteTransition, &TransitionManager::ContinueLocationTransition});
    GameCamera->GlobalFogColor = _trackManager->CurrentLocation()->FogColor;
    Pause();
}

// The state must be ExitingLocation from here on, because LeaveLocationTransition waits for it
// before it goes back to Running.
void GameEngine::LocationTransitionTrackResumed() {
    ChangeState(ExitingLocation);
    _trackManager->LocationChangeComplete();
}

void GameEngine::LocationTransitionComplete() {
    Log::Info("Resume the game!");
    RunTask(LeaveLocationTransition());
}

// Waits 0.2 seconds and then for the state to be ExitingLocation, so a pause delays the return to
// Running and is not overwritten by it.
Routine GameEngine::LeaveLocationTransition() {
    co_await Seconds(kLocationExitSeconds);
    // The player may have paused just now.
    co_await Until([this] { return _currentState == ExitingLocation; });
    ChangeState(Running);
}

// The continue.

void GameEngine::RestartRun() {
    // A continue costs the charge collected so far, and the actor and track are reset before the
    // earlier state returns. The rest follows in TrackResetComplete, once the track is rebuilt.
    _superpowerCollectablesAmount = 0;
    _actor->Respawn();
    _trackManager->Respawn({this, &GameEngine::TrackResetComplete});
    ChangeState(_previousState);
    ++_timesRespawned;
    if (_characterMode == CharacterMode::Vehicle) _gameAudio->StartVehicleSection();
}

// Time is stopped while the actor restarts, then eased to full speed over one second, so the
// player is not thrown straight back in.
void GameEngine::TrackResetComplete() {
    Time::SetScale(0);
    _actor->RestartRun();
    // A pause taken during the rebuild keeps time stopped, and its own resume starts it again.
    if (_currentState != None) {
        Time::EaseScale(this, 1, kRestartEaseSeconds, {}, [](float t) { return Evaluate(Ease::InOutQuad, t); });
    }
    EventRestartComplete.Raise();
    // A run that ended in a boss fight returns to the fight: its music plays and the intro counts
    // as completed without being shown again.
    if (_previousState == BossFight) {
        _gameAudio->BossStarted(_currentBossData->BossLevelMusic);
        EventBossIntroCompleted.Raise();
    } else {
        _gameAudio->Respawn(_trackManager->CurrentLocation()->GetBGMusic());
    }
    SetDither(true);
}
