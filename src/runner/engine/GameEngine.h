#pragma once

#include "game/overlays/MissionCompleteOverlayVO.h"
#include "runner/actors/RunningCharacterInput.h"
#include "runner/engine/IGameSettings.h"

namespace platform {
class Texture;
}
namespace Lumo::Game::Missions {
class ObjectiveBlueprint;
}

class BaseActor;
class BossCutsceneAnimator;
class BossData;
class CharacterData;
class GameAudio;
class GameCameraController;
class LocationData;
class Pickup;
class SuperPower;
class TrackManager;
class TransitionManager;
class VehicleData;
class VehicleTransitionAnimator;
class VFXSpawner;
struct DebugInputRecord;
struct DebugInputRecorder;

/// The controller of one run: its states, its per-frame step, its counters and the events that the run screen shows.
class GameEngine final : public Component {
public:
    enum class GameState {
        None,
        Intro,
        Cutscene,
        Running,
        Tutorial,
        TutorialPrompt,
        UsingSuperPower,
        BossFight,
        RunOver,
        ManualRunOver,
        MissionComplete,
        Respawn,
        SwitchingToVehicle,
        ChangingLocation,
        ExitingLocation,
    };
    BOOST_DESCRIBE_NESTED_ENUM(GameState, None, Intro, Cutscene, Running, Tutorial, TutorialPrompt, UsingSuperPower,
                               BossFight, RunOver, ManualRunOver, MissionComplete, Respawn, SwitchingToVehicle,
                               ChangingLocation, ExitingLocation)

    enum class CharacterMode { Character, Vehicle };

    using GameEngineEvent = Event<>;
    using GameEngineFloatEvent = Event<float>;
    using GameEnginePositionFloatEvent = Event<Vec3, float>;
    using GameEngineIntEvent = Event<Vec3, int>;
    using GameEnginePositionEvent = Event<Vec3>;

    /// Raised each time an actor is assigned; the first time, the run is ready to start.
    GameEngineEvent EventAllAssetsLoaded;
    GameEngineEvent EventLevelIntroCompleted;
    GameEngineEvent EventTutorialStarted;
    GameEngineEvent EventPowerupStarted;
    GameEngineEvent EventPowerupEnded;
    GameEngineEvent EventRunComplete;
    GameEngineEvent EventRestartComplete;
    GameEngineEvent EventBossIntroStarted;
    GameEngineEvent EventBossIntroCompleted;
    GameEngineEvent EventBossOutroCompleted;
    GameEngineEvent EventBossOutroStarted;
    GameEngineEvent EventWaitingForPowerup;
    GameEngineEvent EventHitObstacle;
    /// The pickup's position, and how full the meter is.
    GameEnginePositionFloatEvent EventPowerupUpdated;
    /// How many pickups fill the meter.
    GameEngineFloatEvent EventPowerupChanged;
    /// The bonuses of a teleport.
    GameEngineFloatEvent EventDistanceChanged;
    GameEngineFloatEvent EventScoreChanged;
    /// The pickup's position, and the superpower's index in the hero's list.
    GameEngineIntEvent EventPowerupSelected;
    GameEnginePositionEvent EventBossPowerupSelected;

    // For a run screen opened without a hero.
    bool DebugBossMission = false;
    AssetPtr<BossData> DebugBossData;
    AssetPtr<ObjectiveBlueprint> DebugObjective;
    int DebugMissionLevel = 0;
    bool DebugVehicle = false;
    bool DebugLocation = false;
    AssetPtr<TextAsset> DebugRecordedInput;

    Ref<Node> WorldHolder;
    Ref<Node> ActorHolder;
    Ref<BossCutsceneAnimator> BossCutscene;
    Ref<GameCameraController> GameCamera;
    Ref<VFXSpawner> DestroyObstaclesVFX;
    Ref<TransitionManager> MissionCompleteTransition;
    Ref<::VehicleTransitionAnimator> VehicleTransitionAnimator;

    /// The settings in force: the loaded ones, or a superpower's wrapper around them.
    AssetPtr<IGameSettings> GameSettings;

    GameEngine();
    ~GameEngine() override;

    void Setup(AssetPtr<::CharacterData> characterData, Ref<::GameAudio> gameAudio, bool isTutorial, int tutorialStep,
               bool isDebug);
    void StartLevelIntro() { ChangeState(GameState::Intro); }
    void ChangeState(GameState state);
    void Pause();
    void ResumeFromPause();
    /// Plays the mission-complete scene, or keeps it for a moment that can show it.
    void MissionCompleted(MissionCompleteOverlayVO voData, Callback<> startCallback, Callback<> completeCallback);
    void ResumeAfterRunEnded();
    void RunFinishedByUser();

    void BindToTime(Callback<float> action) { _actionsBoundToTime.Add(std::move(action)); }
    void UnBindToTime(const Callback<float>& action) { _actionsBoundToTime.Remove(action); }
    void BindToDistance(Callback<int> action) { _actionsBoundToDistance.Add(std::move(action)); }
    void BindToScore(Callback<int> action) { _actionsBoundToScore.Add(std::move(action)); }

    void StartTutorial();
    void PauseAndWaitForSwipeAction(RunningCharacterInput::InputDirection direction);
    void PauseAndWaitForPowerup();
    void FinishTutorial();
    void CenterActor();

    bool IsSuperPowerAvailableOrInUse() const;
    bool IsUsingSuperPower() const { return _isUsingSuperPower; }
    bool CanUseSuperPower() const;
    void UsePowerup();
    void DestroyObstacle(Node& obstacle, bool hitCharacter);

    /// Picks the vehicle of the next vehicle section; empty if the hero has none.
    AssetPtr<VehicleData> GetNextVehicleToSpawn();
    AssetPtr<LocationData> GetNextLocation() const;

    void StartDebugPlayback();
    void RecordInput(RunningCharacterInput::InputDirection direction);
    std::string SaveRecordedInput();

    GameState CurrentState() const { return _currentState; }
    /// Whether the track rolls on towards the hero: while the hero runs, and on through the mission's question; not
    /// while the run stands still for a cutscene, a prompt, a fall or a continue.
    bool IsTrackMoving() const;
    CharacterMode CurrentCharacterMode() const { return _characterMode; }
    Ref<BaseActor> Actor() const { return _actor; }
    Ref<TrackManager> Track() const { return _trackManager; }
    Ref<::GameAudio> GameAudio() const { return _gameAudio; }
    const AssetPtr<::CharacterData>& CharacterData() const { return _characterData; }
    const AssetPtr<BossData>& CurrentSelectedBoss() const { return _currentBossData; }
    /// Starts reading what the boss's intro shows, for a boss met some way ahead.
    void ReadBossPicturesAhead();
    /// What was read ahead while the run loaded and is still undrawn is let go as its cover lifts; a boss already
    /// ahead then has its pictures read again, and the runner's hidden parts have theirs read.
    void CoverLifted();
    const AssetPtr<Texture>& PowerupIcon() const { return _powerupIcon; }
    float CurrentActorsRunningSpeed() const;
    int TimesRespawned() const { return _timesRespawned; }
    float CurrentTime() const { return _currentTime; }
    int CurrentDistance() const { return _distanceRun; }
    int CurrentScore() const { return _currentScore; }
    void SetCurrentTime(float time);
    void SetCurrentDistance(int distance);
    void SetCurrentScore(int score);

private:
    /// A completed mission that waits for its scene.
    struct MissionCompleteQueue {
        MissionCompleteOverlayVO voData;
        Callback<> completeCallback;
        Callback<> startCallback;
    };

    // GameEngine.cpp
    void Update() override;
    void FixedUpdate() override;
    bool IsIn(std::initializer_list<GameState> states) const;
    bool IsActorMoving() const;
    void CacheState();
    void StartIntro();
    void OnCameraIntroComplete();
    void HandleHitObstacle();
    void WaitBeforeNotifyingRunComplete();
    void HandleActorMatchedRequiredDirection();
    void PlayNextQueuedMission();
    void MissionCompleteAnimFinished();
    void ExitMission(bool exit);
    static void SetDither(bool on);

    // GameEngineLoading.cpp
    /// The runner comes in after its track and is drawn at once, in perspective: its pictures are read meanwhile.
    Routine ReadRunnerPicturesAhead();
    Routine LoadSettings(bool isTutorial, int tutorialStep, bool isDebug);
    void SelectBoss();
    void HandleDefaultTrackLoaded();
    Routine LoadActor(AssetReference reference);
    void AbandonLoading(std::string_view what);
    void AssignActorFromObject(Ref<Node> object);
    void UnloadActor();
    Routine PreloadNewActor(AssetReference reference, Callback<Ref<Node>> preloadComplete);
    void ReplaceActor(std::string_view type);
    void SubscribeToActor();
    void ReleaseActor();

    // GameEnginePowers.cpp
    void HandleObjectPickedUp(Ref<Pickup> pickup);
    void HandlePowerupPickedUp(Ref<Pickup> pickup);
    float CollectablesNeeded(GameState state) const;
    int ChooseSuperPower();
    void LoadSuperPower();
    void UpdateSuperPower();
    void UnloadSuperPower();
    void HandleFlyBegin();
    void HandleVehicleFlyBegin();
    void HandleFlyEnd();
    void HandleTeleport();
    void PlayVFXSFX();
    void TeleportAnimComplete();
    void TeleportAnimTransitionComplete();

    // GameEngineSections.cpp
    void BossSectionStarted();
    Routine SpawnBoss();
    void BossIntroAnimationComplete();
    void DestroyBoss();
    void BossDismissed();
    void BossOutroAnimationComplete();
    void HandleBossSectionExited();
    void StartVehicleSection();
    void HandleVehiclePreloaded(Ref<Node> vehicle);
    void VehicleIntroTrackHidden(Ref<Node> vehicle);
    void VehicleIntroAnimationComplete(Ref<Node> vehicle);
    void EndVehicleSection();
    void VehicleFellToGround();
    void HandleCharacterPreloaded(Ref<Node> character);
    void VehicleOutroTrackHidden();
    void VehicleOutroCameraMatchStart(Ref<Node> character);
    void VehicleOutroAnimationComplete(Ref<Node> character);
    void StartLocationSection();
    void LocationTransitionTrackHidden();
    void LocationTransitionTrackResumed();
    void LocationTransitionComplete();
    Routine LeaveLocationTransition();
    void RestartRun();
    void TrackResetComplete();

    // GameEngineDebug.cpp
    void PlaybackDebugInput();
    void RecordPowerup();
    void RecordRespawn();
    void Record(DebugInputRecord record);
    void UpdateTime();
    void ApplyDebugSettings();
    void ForceSelectBoss();

    AssetPtr<::CharacterData> _characterData;
    Ref<::GameAudio> _gameAudio;
    Ref<TrackManager> _trackManager;
    Ref<BaseActor> _actor;
    GameState _currentState = GameState::None;
    GameState _previousState = GameState::None;
    GameState _previousPauseState = GameState::None;
    CharacterMode _characterMode = CharacterMode::Character;
    bool _isTutorial = false;
    bool _hasStartedIntro = false;
    int _timesRespawned = 0;

    int _distanceRun = 0;
    float _currentTime = 0;
    int _currentScore = 0;
    Event<float> _actionsBoundToTime;
    Event<int> _actionsBoundToDistance;
    Event<int> _actionsBoundToScore;

    AssetPtr<Texture> _powerupIcon;
    /// What the runner's pictures are read ahead with: those it shows while it loads, held until it holds them itself,
    /// and all of them, hidden ones too, from the cover's lifting until another actor takes over.
    std::vector<platform::AnyAssetPtr> _runnerPictures;
    /// The boss's pictures and its intro's backdrop, read ahead while the way to it is run.
    std::vector<platform::AnyAssetPtr> _bossPictures;
    /// What the powers' fired things are made of, loaded with the hero so that a power's first shot does not stutter.
    std::vector<platform::AnyAssetPtr> _powerAssets;
    AssetPtr<SuperPower> _selectedSuperPower;
    int _lastSelectedPowerup = -1;
    float _superpowerCollectablesAmount = 0;
    /// Seconds left of the running superpower, and what it began with.
    float _superPowerValue = 0;
    float _superPowerMaxValue = 0;
    bool _isUsingSuperPower = false;
    bool _warnedSuperPowerRunningOut = false;
    bool _superPowerBlocksMissionComplete = false;
    /// The kind that the actor had when it was assigned, which it gets back when a superpower ends.
    std::string_view _actorsOwnKind;
    size_t _vfxSequenceVFXIndex = 0;

    Ref<Node> _boss;
    AssetPtr<BossData> _currentBossData;
    AssetPtr<VehicleData> _currentVehicleData;
    Callback<> _missionCompleteAnimCallback;
    std::deque<MissionCompleteQueue> _missionCompleteQueue;

    std::unique_ptr<DebugInputRecorder> InputRecorder;
    float _debugInputTime = 0;
    bool _playingBackInput = false;

    PLATFORM_COMPONENT(GameEngine, Component,
                       (DebugBossMission, DebugBossData, DebugObjective, DebugMissionLevel, DebugVehicle, DebugLocation,
                        WorldHolder, ActorHolder, BossCutscene, GameCamera, DestroyObstaclesVFX,
                        MissionCompleteTransition, VehicleTransitionAnimator, DebugRecordedInput))
};
