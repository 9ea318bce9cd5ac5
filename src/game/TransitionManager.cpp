/*
 * Stages a cut-scene around the hero and tells the caller how far it has come. The start methods
 * store their callbacks, then `Open` puts the hero and the stage on the cut-scene layer, and
 * `Play` runs the sequence with its tracks bound to nodes. Signals in the sequence come back
 * through events to the handlers, which release the hero, call the stored callbacks and return
 * both to the default layer. Meanwhile the main camera is blanked for as long as the backdrop is
 * opaque.
 */
#include "game/TransitionManager.h"

#include "app/startup/Services.h"
#include "app/util/GameObjectExtension.h"
#include "game/effects/LocationPrefabEffect.h"
#include "game/overlays/MissionCompleteInGameOverlay.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/animation/SignalReceiver.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "services/content/AddressablesService.h"
#include "services/content/CharacterData.h"
#include "services/content/ImageExtension.h"
#include "services/content/LocationData.h"

namespace {

constexpr float kCompletionDelay = 0.5f;
constexpr std::string_view kActorPrefix = "Actor-";
const Vec3 kOutOfSight{1000, 1000, 1000};

// Empties the member before the call, so the callback can store a new one there without losing it,
// and a second signal cannot run the first caller's callback again.
void CallOnce(Callback<>& callback) {
    std::exchange(callback, {})();
}

}  // namespace

void TransitionManager::OnCreate() {
    _director = Get<SequencePlayer>();
    // Each signal name, set on the component, raises a public event, and the handler listens to
    // that event, so others can listen beside it.
    const auto wire = [this](const Signal& signal, Event<>& event, void (TransitionManager::*handler)()) {
        event.Add(this, handler);
        Get<SignalReceiver>()->AddReaction(signal, this, event);
    };
    wire(SignalStarted, EventMissionCompleteAnimStarted, &TransitionManager::MissionCompleteStarted);
    wire(SignalEnded, EventMissionCompleteAnimEnded, &TransitionManager::MissionCompleteEnded);
    wire(SignalFinished, EventMissionCompleteAnimFinished, &TransitionManager::MissionCompleteAnimFinished);
    wire(GenericSignalPlaySFX, EventGenericAnimPlaySFX, &TransitionManager::GenericTransitionPlaySFX);
    wire(GenericSignalTrackHidden, EventGenericTrackHidden, &TransitionManager::GenericTransitionTrackHidden);
    wire(GenericSignalEnded, EventGenericAnimEnded, &TransitionManager::GenericTransitionEnded);
    wire(GenericSignalFinished, EventGenericAnimFinished, &TransitionManager::GenericTransitionCompleted);

    ShowCameras(false);
    MissionCompleteCamera->SetActive(false);
    BackgroundCanvas->SetActive(false);
    _transitionText = BackgroundCanvas->Find<Text>("TransitionText");
    _backdropFade = BackgroundCanvas->Get<CanvasGroup>();
}

// At an alpha of 0.9 the world is still drawn, at 1 it is not; a backdrop without a `CanvasGroup`
// counts as see-through.
void TransitionManager::LateUpdate() {
    // The sequences have moved on for this frame. While the backdrop covers the whole screen, nothing the main camera
    // would draw under it shows, and the world is the dearest part of a frame.
    ShowWorld(!BackgroundCanvas->ActiveInHierarchy() || !_backdropFade || _backdropFade->Alpha < 1);
}

// `LateUpdate` stops with the component, so without this the main camera could go on drawing
// nothing.
void TransitionManager::OnDisable() {
    ShowWorld(true);
}

// Called every frame, so `_worldCamera` also serves as the flag: set means hidden. A second hide
// must not store the mask again, as it is empty by then and the real layers would be lost. The
// camera that was blanked is the one restored, even if another has become the main one since.
void TransitionManager::ShowWorld(bool shown) {
    if (shown) {
        if (const Ref<Camera> camera = std::exchange(_worldCamera, nullptr)) camera->CullingMask = _worldLayers;
    } else if (!_worldCamera && (_worldCamera = Camera::Main())) {
        _worldLayers = std::exchange(_worldCamera->CullingMask, LayerMask{});
    }
}

void TransitionManager::StartMissionCompleteTransition(MissionCompleteOverlayVO vo, Ref<BaseActor> selectedCharacter,
                                                       AssetPtr<CharacterData> characterData,
                                                       Callback<> outroCompleteCallback,
                                                       Callback<bool> exitMissionCallback) {
    _vo = std::move(vo);
    // Set after the move, which would otherwise overwrite it.
    _vo.ExitMission = std::move(exitMissionCallback);
    _outroCompleteRunCompleteCallback = std::move(outroCompleteCallback);
    Open(selectedCharacter, /*hidePowerup=*/true);
    Play(MissionCompleteTimeline, characterData->BossMissionPowerupBackground);
}

void TransitionManager::StartLocationTransition(Ref<BaseActor> selectedCharacter, AssetPtr<LocationData> location,
                                                Callback<> trackHiddenCallback, Callback<> trackResumedCallback,
                                                Callback<> transitionCompleteCallback) {
    _trackHiddenCallback = std::move(trackHiddenCallback);
    // Shares its slot with the outro callback of a generic transition, since both run at the same
    // signal.
    _outroCompleteCallback = std::move(trackResumedCallback);
    _genericTransitionCompletedCallback = std::move(transitionCompleteCallback);
    Open(selectedCharacter, /*hidePowerup=*/false);
    RunTask(PlayLocationScene(std::move(location)));
}

// The hero is already on stage while the banner loads; the sequence starts only after that. If no
// banner comes, it plays without one. `location` is passed by value so that the coroutine holds it
// across the wait.
Routine TransitionManager::PlayLocationScene(AssetPtr<LocationData> location) {
    const Ref<Node> banner = co_await Services::Addressables()->InstantiateFromReference(
        location->TransitionPrefab, kOutOfSight, {}, LocationTransitionHolder);
    if (banner) {
        banner->SetLocalPosition({});
        _locationPrefab = banner->Get<LocationPrefabEffect>();
        _locationPrefab->Show(location->LocationNameKey);
    }
    Play(location->TransitionTimeline, location->TransitionBackground);
}

void TransitionManager::PauseLocationTransition() {
    _director->Pause();
}

void TransitionManager::ContinueLocationTransition() {
    _director->Resume();
}

void TransitionManager::StartGenericTransition(Ref<BaseActor> selectedCharacter, AssetPtr<Sequence> timeline,
                                               AssetPtr<CharacterData> characterData, Callback<> outroCompleteCallback,
                                               Callback<> genericTransitionCompletedCallback,
                                               Callback<> playSFXCallback) {
    _outroCompleteCallback = std::move(outroCompleteCallback);
    _genericTransitionCompletedCallback = std::move(genericTransitionCompletedCallback);
    _playSFXCallback = std::move(playSFXCallback);
    Open(selectedCharacter, /*hidePowerup=*/false);
    Play(timeline, characterData->BossMissionPowerupBackground);
}

void TransitionManager::UpdateActor(Ref<BaseActor> actor) {
    // A superpower replaces the actor's component, so the old one may be gone by now.
    if (_actor.WasSet()) _actor = actor;
}

void TransitionManager::Open(Ref<BaseActor> actor, bool hidePowerup) {
    // The last transition may still have its delayed completion ahead. Left alone, it would move
    // this one back to the default layer and run its completion callback too early.
    CancelCall(&TransitionManager::GenericTransitionCompleted);
    _actor = actor;
    // Kept apart from `_actor`: `UpdateActor` swaps only the component, while layers and actor
    // tracks go on using this node.
    _actorObject = &actor->GetNode();
    actor->StartCutscene(hidePowerup);
    // The hero may be in mid-jump or on a roof; the stage goes to where they will stand, in the middle lane.
    const Vec3 hero = _actorObject->Position();
    GetNode().SetPosition({0, hero.y, hero.z});
    MoveToLayer(Layers::Index("GameTransition"));
    ShowCameras(true);
}

void TransitionManager::Play(const AssetPtr<Sequence>& sequence, const AssetReference& background) {
    _director->Play(sequence);
    for (const std::string& track : _director->TrackNames()) _director->Bind(track, NodeForTrack(track));
    GetNode().SetActive(true);
    ShowCameras(true);
    BackgroundCanvas->SetActive(true);
    _transitionText->SetText("");
    // Without a background the image keeps its last picture.
    if (background) ImageExtension::SetSprite(BossTransitionBackground, background);
}

Ref<Node> TransitionManager::NodeForTrack(std::string_view track) const {
    if (track == "MissionCompleteCamera") return MissionCompleteCamera;
    if (track == "VehicleTransitionAnimation" || track == "VehicleTransitionCanvas") return BackgroundCanvas;
    // A track drives a whole node, so the component named in "Path[Type]" only marks the name as a path.
    const std::string_view path = track.substr(0, track.find('['));
    // "Actor-Body/Head[Animator]" becomes "Body/Head", looked up below the hero; with no hero node
    // the track gets null.
    if (path.starts_with(kActorPrefix))
        return _actorObject ? _actorObject->Find(path.substr(kActorPrefix.size())) : nullptr;
    // A name without '[' leaves `path` equal to `track` and is looked up in the scenes;
    // "Stage/Lamp[Animator]" is looked up as "Stage/Lamp" below this node.
    return path == track ? Scenes::FindNode(track) : Find(path);
}

void TransitionManager::ShowCameras(bool shown) {
    TransitionBGCamera->GetNode().SetActive(shown);
    TransitionCamera->GetNode().SetActive(shown);
}

void TransitionManager::MoveToLayer(int layer) {
    GameObjectExtension::SetLayerRecursively(this, layer);
    if (_actorObject) GameObjectExtension::SetLayerRecursively(_actorObject, layer);
}

void TransitionManager::MissionCompleteStarted() {
    if (_actor) {
        if (const Ref<RunningCharacterAnimator> animator = _actor->Animator()) animator->DefeatBoss();
        _actor->CharacterCheer();
        _actor->ForceExitSlide();
    }
    Services::View()->RequestOverlay<MissionCompleteInGameOverlay>(
        _vo, {this, [this](MissionCompleteInGameOverlay& overlay) { _missionCompletePopup = overlay; }});
}

void TransitionManager::MissionCompleteEnded() {
    if (_actor) {
        _actor->FallToGround(true);
        _actor->EndCutscene();
        if (const Ref<RunningCharacterAnimator> animator = _actor->Animator()) animator->FinishedCelebrate();
    }
    CallOnce(_outroCompleteRunCompleteCallback);
}

void TransitionManager::MissionCompleteAnimFinished() {
    MoveToLayer(Layers::kDefault);
    RunTask(AskWhetherToFinish());
}

Routine TransitionManager::AskWhetherToFinish() {
    // The finish signal can come before the overlay has been handed over, and the next line needs
    // it.
    co_await Until([this] { return static_cast<bool>(_missionCompletePopup); });
    _missionCompletePopup->ShowContinueMissionPopup();
}

void TransitionManager::GenericTransitionPlaySFX() {
    // Not emptied, unlike the others, so a sequence can ask for the sound more than once.
    _playSFXCallback();
}

void TransitionManager::GenericTransitionTrackHidden() {
    CallOnce(_trackHiddenCallback);
}

void TransitionManager::GenericTransitionEnded() {
    if (_actor) _actor->EndCutscene();
    CallOnce(_outroCompleteCallback);
    HideBanner();
    // Completes the transition half a second later even if no finish signal comes. If one does
    // come first, the delayed call finds the callback and the banner already gone.
    CallAfter(kCompletionDelay, &TransitionManager::GenericTransitionCompleted);
}

void TransitionManager::GenericTransitionCompleted() {
    MoveToLayer(Layers::kDefault);
    CallOnce(_genericTransitionCompletedCallback);
    HideBanner();
}

void TransitionManager::HideBanner() {
    if (_locationPrefab) std::exchange(_locationPrefab, nullptr)->Hide();
}
