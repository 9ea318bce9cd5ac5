/*
 * Brings a run up and puts actors into it. Setup starts LoadSettings, which finds the track and
 * sets it up; the track's loaded event then starts LoadActor, and AssignActorFromObject makes the
 * result the current actor. Vehicles and returning heroes come through PreloadNewActor instead,
 * and ReplaceActor swaps the component on a node that stays. These paths share _actor, whose
 * handlers must be released before the pointer moves on. A load that fails its check ends in
 * AbandonLoading.
 */
#include "runner/engine/GameEngine.h"

#include <limits>

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "app/view/ErrorPopup.h"
#include "app/view/ViewManager.h"
#include "game/GameAudio.h"
#include "game/TransitionManager.h"
#include "platform/content/Assets.h"
#include "platform/render/TemplatePictures.h"
#include "platform/render/Texture.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/powers/ShootingSuperPowerCharacterSettings.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/camera/GameCameraController.h"
#include "runner/cutscenes/VehicleTransitionAnimator.h"
#include "runner/engine/DovoraveDavodaSettings.h"
#include "runner/track/TrackManager.h"
#include "services/content/AddressablesService.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/LocationData.h"
#include "services/save/GameData.h"

class CharacterHubView;

// _characterData is stored before any task starts, because both tasks read it. The seed is drawn
// afresh unless input is being played back, as a replay needs the random sequence it was recorded
// with.
void GameEngine::Setup(AssetPtr<::CharacterData> characterData, Ref<::GameAudio> gameAudio, bool isTutorial,
                       int tutorialStep, bool isDebug) {
    _characterData = std::move(characterData);
    _gameAudio = gameAudio;
    if (_characterData) RunTask(ReadRunnerPicturesAhead());
    if (!_playingBackInput) Services::Random()->SetSeed(Random::Range(0, std::numeric_limits<int>::max()));
    _debugInputTime = 0;
    PlaybackDebugInput();
    SetDither(false);
    Log::Info("IS TUTORIAL??? {}", isTutorial ? "True" : "False");
    RunTask(LoadSettings(isTutorial, tutorialStep, isDebug));
}

// Reads _characterData without a check, so Setup starts it only for a hero that is set. A template
// that is not found just skips the read-ahead; LoadActor still decides whether the run can go on.
Routine GameEngine::ReadRunnerPicturesAhead() {
    const AssetPtr<Template> runner = Assets::TryLoad<Template>(_characterData->Character.Key);
    if (!runner) co_return;
    _runnerPictures = PicturesOf(*runner);
    co_await ReadPicturesAheadAsTheyCome(_runnerPictures, /*inPerspective=*/true);
}

// Each early return leaves the engine partly set up, so later steps may rely only on what was
// checked above them. The settings, the hero, the track and a location are required, while the
// icon is optional.
Routine GameEngine::LoadSettings(bool isTutorial, int tutorialStep, bool isDebug) {
    GameSettings = co_await Services::Addressables()->LoadAssetAsync<IGameSettings>(DovoraveDavodaSettings::kKey);
    if (!GameSettings) co_return AbandonLoading("its settings");
    if (!_characterData) co_return AbandonLoading("its hero");

    if (WorldHolder) _trackManager = WorldHolder->Find<TrackManager>("Track");
    if (!_trackManager) co_return AbandonLoading("its track");
    // The handlers are added before the track's own Setup below, so that an event raised during
    // that setup finds its listener.
    _trackManager->EventVehicleSectionEnded.Add(this, &GameEngine::EndVehicleSection);
    _trackManager->EventBossSectionStarted.Add(this, &GameEngine::BossSectionStarted);
    _trackManager->EventDefaultTrackLoaded.Add(this, &GameEngine::HandleDefaultTrackLoaded);
    _characterMode = CharacterMode::Character;

    _powerupIcon = co_await Services::Addressables()->LoadAssetFromReference<Texture>(_characterData->PowerupIcon);
    // Only a picture on the pickups: without it they show plain, and the run goes on.
    if (!_powerupIcon) Log::Warning("The run goes on without its power-up icon {}", _characterData->PowerupIcon.Key);

    _isTutorial = isTutorial;
    // The boss is settled before the track is set up, so the track can count on the choice from
    // its first segment.
    SelectBoss();
    if (!_trackManager->Setup(this, isTutorial, tutorialStep, isDebug)) co_return AbandonLoading("a location");
    if (isDebug) ApplyDebugSettings();
}

// Picks a boss only if the hero's mission has a boss objective or the save data forces one. The
// objective's boss comes first; if there is none, the first unlocked boss stands in. With neither,
// _currentBossData stays as it was and nothing is set up.
void GameEngine::SelectBoss() {
    const Ref<InventoryService> inventory = Services::InventoryService();
    const auto mission = Services::MissionService()->GetOrGenerateMission(_characterData->CharacterName);
    const auto objective = mission ? mission->BossObjective() : nullptr;
    if (!objective && !Services::Data()->ForceBossMission) return;

    if (objective) _currentBossData = inventory->GetBoss(objective->SelectedBoss());
    if (const auto unlocked = inventory->GetUnlockedBosses(); !_currentBossData && !unlocked.empty()) {
        _currentBossData = unlocked.front();
    }
    if (_currentBossData) _currentBossData->SetupBoss();
}

// The hero waits for this event because the fog colour comes from the current location, which the
// loaded track provides.
void GameEngine::HandleDefaultTrackLoaded() {
    GameCamera->GlobalFogColor = _trackManager->CurrentLocation()->FogColor;
    RunTask(LoadActor(_characterData->Character));
}

// An object without a BaseActor counts as a failed load, since everything after this works through
// that component.
Routine GameEngine::LoadActor(AssetReference reference) {
    const Ref<Node> object =
        co_await Services::Addressables()->InstantiateFromReference(reference, {}, {}, ActorHolder);
    if (!object || !object->Get<BaseActor>()) co_return AbandonLoading(reference.Key);

    // Loaded behind the loading screen, so that a power's first use does not stutter.
    _powerAssets.clear();
    // Empty slots are skipped. The effect templates are loaded without keeping the result here,
    // while the templates for shooting powers go into _powerAssets, which is emptied first so that
    // it holds this hero's only.
    for (const AssetPtr<SuperPower>& power : _characterData->Powerups) {
        if (!power) continue;
        Services::Addressables()->LoadAssetFromReferenceNonAsync<Template>(power->PowerupVFX);
        for (const SuperPowerSettings& level : power->SettingsPerLevel) {
            const auto shooting = level.CharacterSettings.As<ShootingSuperPowerCharacterSettings>();
            if (shooting) PreloadTemplate(shooting->FireablePrefab, _powerAssets);
        }
    }
    AssignActorFromObject(object);
}

// Shared by every loading routine of the engine, including those for the boss and for vehicles, so
// it may run in the middle of a run. It pauses first, then asks for the hub and for the popup
// after it.
void GameEngine::AbandonLoading(std::string_view what) {
    Log::Error("The run could not load {}", what);
    Pause();
    Services::View()->RequestView<CharacterHubView>();
    Services::View()->RequestPopup<ErrorPopup>(ErrorPopupVO{"error_generic"});
}

// The old actor has to go first, because UnloadActor works on _actor. The object must carry a
// BaseActor, which the callers' loading routines have checked.
void GameEngine::AssignActorFromObject(Ref<Node> object) {
    UnloadActor();
    _runnerPictures.clear();
    _actor = object->Get<BaseActor>();
    // Remembered so that UnloadSuperPower can tell whether a power swapped the component, and
    // which kind to put back.
    _actorsOwnKind = _actor->GetTypeName();
    SubscribeToActor();
    _actor->Setup(this);
    GameCamera->SetActor(this, _actor, _characterMode);
    EventAllAssetsLoaded.Raise();
    // This relies on the order of the GameState values: from Cutscene on, a new actor sets the run
    // going again, while an earlier state is left alone. Moving or inserting a state changes who
    // gets LoadComplete.
    if (_currentState >= GameState::Cutscene) {
        ChangeState(GameState::Running);
        _actor->LoadComplete();
    }
    _gameAudio->RegisterActor(_actor);
}

// Does nothing on the first load, when there is no actor yet. It destroys the whole node, whereas
// ReplaceActor removes only the component.
void GameEngine::UnloadActor() {
    if (!_actor) return;
    ReleaseActor();
    _actor->GetNode().Destroy();
}

// Builds the next actor beside the current one, which must exist, and takes its position after the
// load, when it may have moved on. _actor does not change here: the callback gets the object, and
// AssignActorFromObject takes it over once the transition is done. Setup is called on it both here
// and there.
Routine GameEngine::PreloadNewActor(AssetReference reference, Callback<Ref<Node>> preloadComplete) {
    const AssetPtr<Template> original = co_await Services::Addressables()->LoadAssetFromReference<Template>(reference);
    const Ref<Node> object = original ? Instantiate(original, {ActorHolder, _actor->GetNode().Position()}) : nullptr;
    if (!object || !object->Get<BaseActor>()) co_return AbandonLoading(reference.Key);
    object->Get<BaseActor>()->Setup(this);
    preloadComplete(object);
}

// Puts another kind of actor on the same node, so the node and its place on the track survive. The
// type is checked before anything is touched, so an unknown name leaves the current actor in
// charge.
void GameEngine::ReplaceActor(std::string_view type) {
    if (const TypeInfo* kind = TypeInfo::Find(type); !kind || !kind->IsA(BaseActor::StaticTypeInfo())) {
        Log::Error("{} is not a kind of actor", type);
        return;
    }
    const Ref<BaseActor> next = _actor->GetNode().Add(type).As<BaseActor>();
    // The new component copies from the old one, so this must come before the old one is released
    // and destroyed.
    next->Clone(this, *_actor);
    // ReleaseActor works on _actor, so it has to run before _actor points to the replacement.
    ReleaseActor();
    _actor->DestroyComponent();

    _actor = next;
    SubscribeToActor();
    // SubscribeToActor leaves this event out, and ReleaseActor has just removed it from the old
    // component. Without adding it again, a swap during RunOver would lose the step that follows
    // the impact.
    if (_currentState == GameState::RunOver) {
        _actor->EventImpactComplete.Add(this, &GameEngine::WaitBeforeNotifyingRunComplete);
    }
    _gameAudio->RegisterActor(_actor);
    GameCamera->SetActor(this, _actor, _characterMode);
    MissionCompleteTransition->UpdateActor(_actor);
    VehicleTransitionAnimator->UpdateActor(_actor);
}

// Whatever is added here must also be removed in ReleaseActor, or a replaced actor could still
// call the engine.
void GameEngine::SubscribeToActor() {
    _actor->EventHitObstacle.Add(this, &GameEngine::HandleHitObstacle);
    _actor->ActorPickedupObject.Add(this, &GameEngine::HandleObjectPickedUp);
    _actor->EventFlyBegin.Add(this, &GameEngine::HandleFlyBegin);
    _actor->EventFlyVehicleBegin.Add(this, &GameEngine::HandleVehicleFlyBegin);
    _actor->EventFlyEnd.Add(this, &GameEngine::HandleFlyEnd);
    _actor->EventTeleportBegin.Add(this, &GameEngine::HandleTeleport);
}

// Also clears EventImpactComplete, which is added outside SubscribeToActor. The pickup event hands
// over an object and is cleared apart from the list of plain events.
void GameEngine::ReleaseActor() {
    for (BaseActor::ActorEvent* event :
         {&_actor->EventHitObstacle, &_actor->EventFlyBegin, &_actor->EventFlyVehicleBegin, &_actor->EventFlyEnd,
          &_actor->EventTeleportBegin, &_actor->EventImpactComplete}) {
        event->RemoveOwnedBy(this);
    }
    _actor->ActorPickedupObject.RemoveOwnedBy(this);
    _actor->UnregisterEvents();
    _gameAudio->UnRegisterActor(_actor);
}
