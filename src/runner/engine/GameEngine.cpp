/*
 * Runs the game as a state machine: Update steps the actor and the track as the current state
 * allows, and ChangeState does the work of entering a state. The actor, the camera and the mission
 * scene report back through events and callbacks, which lead to the next state. A pause and a
 * mission scene each save the state they interrupt and return to it later. Time, distance and
 * score are pushed to bound listeners whenever they are set.
 */
#include "runner/engine/GameEngine.h"

#include "app/startup/Services.h"
#include "app/view/tutorial/HelpingHand.h"
#include "game/GameAudio.h"
#include "game/TransitionManager.h"
#include "platform/render/ShaderValues.h"
#include "progression/missions/MissionService.h"
#include "progression/tutorial/TutorialService.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/camera/GameCameraController.h"
#include "runner/engine/DebugInputRecorder.h"
#include "runner/track/TrackManager.h"

// A declaration is enough, because the type only names the tutorial step that FinishTutorial
// completes.
class GameView;

using enum GameEngine::GameState;

namespace {

constexpr float kQueuedMissionDelay = 1;

/// How the helping hand shows a swipe: a path in the viewport, and which of its arrows.
struct SwipeHint {
    std::vector<Vec3> Points;
    int Arrow = HelpingHand::kNoArrow;
};

// Each path runs through the middle of the viewport, so Right goes from (0.2, 0.5) to (0.8, 0.5)
// with arrow 0. Any other value gives no points and no arrow.
SwipeHint HintFor(RunningCharacterInput::InputDirection direction) {
    using Direction = RunningCharacterInput::InputDirection;
    const Vec3 low{0.5f, 0.2f, 1}, high{0.5f, 0.8f, 1}, left{0.2f, 0.5f, 1}, right{0.8f, 0.5f, 1};
    switch (direction) {
        case Direction::Right: return {{left, right}, 0};
        case Direction::Up: return {{low, high}, 1};
        case Direction::Down: return {{high, low}, 2};
        case Direction::Left: return {{right, left}, 3};
        default: return {};
    }
}

}  // namespace

GameEngine::GameEngine() : InputRecorder(std::make_unique<DebugInputRecorder>()) {}

GameEngine::~GameEngine() = default;

void GameEngine::Update() {
    if (IsActorMoving() && _actor) _actor->UpdateLoop();
    if (IsTrackMoving() && _trackManager) _trackManager->UpdateLoop();
    // A prompt holds the track still, but the actor must keep stepping to notice the awaited
    // swipe. IsActorMoving leaves this state out, so the actor is not stepped twice.
    if (_currentState == TutorialPrompt && _actor) _actor->UpdateLoop();
    if (_isUsingSuperPower) UpdateSuperPower();

    // Intro and tutorial do not count towards distance or time. Both counters are set before the
    // mission service reads them, so it gets this frame's values.
    if (IsIn({Running, BossFight})) {
        SetCurrentDistance(RoundToInt(_trackManager->Distance()));
        SetCurrentTime(_currentTime + Time::Delta());
        Services::MissionService()->UpdateRunDistance(_distanceRun, _currentTime);
    }
    // Outside every state check, so the recording clock also advances while the run is paused.
    UpdateTime();
}

void GameEngine::FixedUpdate() {
    // ChangingLocation is absent here though IsActorMoving has it: the actor then gets its frame
    // loop but no fixed step.
    if (IsIn({Intro, Running, Tutorial, BossFight, ExitingLocation}) && _actor) _actor->FixedUpdateLoop();
}

bool GameEngine::IsActorMoving() const {
    return IsIn({Intro, Running, Tutorial, BossFight, ChangingLocation, ExitingLocation});
}

bool GameEngine::IsTrackMoving() const {
    // The track rolls on under the mission's fanfare while the hero's own loop waits.
    return IsActorMoving() || _currentState == MissionComplete;
}

bool GameEngine::IsIn(std::initializer_list<GameState> states) const {
    return std::ranges::find(states, _currentState) != states.end();
}

void GameEngine::CacheState() {
    // None means paused, and is skipped so that it never becomes a state to return to.
    if (_currentState != None) _previousState = _currentState;
}

void GameEngine::ChangeState(GameState state) {
    if (state == RunOver) CacheState();
    // The new state is passed in because _currentState still holds the old one.
    if (GameSettings) EventPowerupChanged.Raise(CollectablesNeeded(state));
    // Set before the switch, so that whatever the switch calls already sees the new state.
    _currentState = state;

    switch (state) {
        case Intro: StartIntro(); break;
        case Running: PlayNextQueuedMission(); break;
        case RunOver:
            EventPowerupEnded.Raise();
            // The end of the run is announced only when the actor's impact has played out.
            // ManualRunOver has no impact to wait for and announces it at once.
            _actor->EventImpactComplete.Add(this, &GameEngine::WaitBeforeNotifyingRunComplete);
            SetDither(false);
            break;
        case ManualRunOver:
            EventPowerupEnded.Raise();
            WaitBeforeNotifyingRunComplete();
            SetDither(false);
            break;
        case Respawn:
            GameCamera->Respawn();
            GameCamera->SetActor(this, _actor, _characterMode);
            RestartRun();
            break;
        case SwitchingToVehicle: StartVehicleSection(); break;
        case ChangingLocation: StartLocationSection(); break;
        default: break;
    }
}

void GameEngine::StartIntro() {
    // Intro can be entered again, for example when a pause during it ends. The camera move and the
    // mission service's run start must not be repeated then.
    if (std::exchange(_hasStartedIntro, true)) return;
    if (_actor) _actor->StartIntro();
    GameCamera->StartIntro({this, &GameEngine::OnCameraIntroComplete});
    Services::MissionService()->OnRunStart();
}

void GameEngine::OnCameraIntroComplete() {
    _actor->IntroComplete();
    // A tutorial run does not raise EventLevelIntroCompleted here. FinishTutorial raises it later.
    if (_isTutorial) {
        StartTutorial();
        EventTutorialStarted.Raise();
    } else {
        EventLevelIntroCompleted.Raise();
        ChangeState(Running);
    }
    SetDither(true);
}

void GameEngine::Pause() {
    // Kept apart from _previousState, so that pausing during a mission scene does not lose the
    // state that the scene returns to. A second Pause finds None and leaves the saved state alone.
    if (_currentState != None) _previousPauseState = _currentState;
    ChangeState(None);
}

void GameEngine::ResumeFromPause() {
    Log::Info("Resuming from pause");
    // This repeats the work of entering the state, so resuming into Running also takes the next
    // mission from the queue.
    ChangeState(_previousPauseState);
}

void GameEngine::HandleHitObstacle() {
    // The RunOver check drops further hits during the same fall, and a superpower in use makes the
    // hero immune.
    if (IsIn({Cutscene, RunOver}) || _isUsingSuperPower) return;
    UnloadSuperPower();
    // Must precede the actor's reaction, because it subscribes to the event that ends the impact.
    ChangeState(RunOver);
    _actor->ActorReactToHittingObstacle();
    _gameAudio->HitObstacle();
    EventHitObstacle.Raise();
}

void GameEngine::WaitBeforeNotifyingRunComplete() {
    EventPowerupEnded.Raise();
    // Unsubscribing keeps a second fall, after a respawn, from announcing the end twice.
    _actor->EventImpactComplete.Remove(this, &GameEngine::WaitBeforeNotifyingRunComplete);
    EventRunComplete.Raise();
}

void GameEngine::ResumeAfterRunEnded() {
    RecordRespawn();
    ChangeState(Respawn);
}

void GameEngine::RunFinishedByUser() {
    Services::MissionService()->OnRunEnd(_distanceRun, _currentTime);
}

float GameEngine::CurrentActorsRunningSpeed() const {
    return _actor ? _actor->RunningSpeed() : 0;
}

void GameEngine::SetCurrentTime(float time) {
    _currentTime = time;
    _actionsBoundToTime.Raise(time);
    // Elapsed time counts as an objective interaction with no object behind it, hence the null.
    Services::MissionService()->OnObjectInteraction(nullptr, ObjectiveInteraction::Time, time);
}

void GameEngine::SetCurrentDistance(int distance) {
    _distanceRun = distance;
    _actionsBoundToDistance.Raise(distance);
}

void GameEngine::SetCurrentScore(int score) {
    _currentScore = score;
    _actionsBoundToScore.Raise(score);
}

void GameEngine::SetDither(bool on) {
    ShaderValues::Global().SetFloat("_UseDither", on ? 1 : 0);
}

void GameEngine::StartTutorial() {
    _actor->StartTutorial();
    ChangeState(Tutorial);
}

void GameEngine::PauseAndWaitForSwipeAction(RunningCharacterInput::InputDirection direction) {
    CacheState();
    ChangeState(TutorialPrompt);
    const SwipeHint hint = HintFor(direction);
    Services::HelpingHand()->ShowDragHandViewportSpace(hint.Points, true, false, HelpingHand::kDefaultTime, hint.Arrow);
    // Subscribed before the actor starts to wait, so that a match cannot be missed.
    _actor->EventRequiredDirectionMatched.Add(this, &GameEngine::HandleActorMatchedRequiredDirection);
    _actor->WaitForSpecifcInput(direction);
}

void GameEngine::HandleActorMatchedRequiredDirection() {
    Services::HelpingHand()->Hide();
    _actor->EventRequiredDirectionMatched.Remove(this, &GameEngine::HandleActorMatchedRequiredDirection);
    // Goes to Running rather than back to the cached state, so distance and time count from here
    // even if the prompt interrupted Tutorial.
    ChangeState(Running);
}

void GameEngine::PauseAndWaitForPowerup() {
    CacheState();
    ChangeState(TutorialPrompt);
    _actor->PauseForTutorial();
    EventWaitingForPowerup.Raise();
}

void GameEngine::FinishTutorial() {
    _actor->FinishTutorial();
    // In other states, such as a pause, the state is left as it is.
    if (IsIn({Tutorial, TutorialPrompt})) ChangeState(Running);
    Services::HelpingHand()->Hide();
    Services::TutorialService()->CompletedTutorialStep<GameView>();
    EventLevelIntroCompleted.Raise();
    _isTutorial = false;
}

void GameEngine::CenterActor() {
    _actor->MoveToCenter();
    _actor->FallToGround(false);
}

void GameEngine::MissionCompleted(MissionCompleteOverlayVO voData, Callback<> startCallback,
                                  Callback<> completeCallback) {
    // The scene needs a running hero on foot. Otherwise the mission waits in the queue, and each
    // entry into Running takes one out.
    if (_currentState != Running || _characterMode == CharacterMode::Vehicle || _superPowerBlocksMissionComplete) {
        // The order follows the struct, with completion before start, the reverse of the
        // parameters. Both have the same type, so a swap would still compile.
        _missionCompleteQueue.push_back({std::move(voData), std::move(completeCallback), std::move(startCallback)});
        return;
    }
    startCallback();
    _missionCompleteAnimCallback = std::move(completeCallback);
    // Saves Running, which ExitMission restores if the player goes on.
    CacheState();
    ChangeState(MissionComplete);
    MissionCompleteTransition->StartMissionCompleteTransition(voData, _actor, _characterData,
                                                              {this, &GameEngine::MissionCompleteAnimFinished},
                                                              {this, &GameEngine::ExitMission});
    _trackManager->ClearSpeedBoostsFromTrack();
}

void GameEngine::PlayNextQueuedMission() {
    if (_missionCompleteQueue.empty()) return;
    const MissionCompleteQueue next = std::move(_missionCompleteQueue.front());
    _missionCompleteQueue.pop_front();
    // The lambda holds its own copy, as the entry has left the queue. MissionCompleted checks the
    // state again after the delay and requeues the mission at the back if the moment has passed.
    // With two waiting, the second gets its turn when the first scene returns to Running.
    CallAfter(kQueuedMissionDelay,
              [this, next] { MissionCompleted(next.voData, next.startCallback, next.completeCallback); });
}

void GameEngine::MissionCompleteAnimFinished() {
    _trackManager->ClearCurrentSectionOfObstacles();
    _trackManager->ResumeCreation();
}

void GameEngine::ExitMission(bool exit) {
    if (!exit) {
        // The state is restored first, so the completion callback finds the run under way again.
        // On the exit path that callback is not called.
        ChangeState(_previousState);
        _missionCompleteAnimCallback();
        return;
    }
    UnloadSuperPower();
    if (const Ref<RunningCharacterAnimator> animator = _actor->Animator()) animator->Idle();
    ChangeState(ManualRunOver);
}
