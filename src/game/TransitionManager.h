#pragma once

#include "game/overlays/MissionCompleteOverlayVO.h"

class BaseActor;
class CharacterData;
class LocationData;
class LocationPrefabEffect;
class MissionCompleteInGameOverlay;
namespace platform {
class Camera;
class CanvasGroup;
class Image;
class Sequence;
class SequencePlayer;
class Text;
}  // namespace platform

/// Plays the run's cut-scenes that have neither a boss nor a vehicle in them. Meanwhile it and the hero are on a layer
/// of their own, which two cameras draw over a backdrop. The sequences switch those off again.
class TransitionManager : public Component {
public:
    Event<> EventMissionCompleteAnimStarted, EventMissionCompleteAnimEnded, EventMissionCompleteAnimFinished;
    Event<> EventGenericAnimPlaySFX, EventGenericTrackHidden, EventGenericAnimEnded, EventGenericAnimFinished;

    std::string SignalStarted, SignalEnded, SignalFinished;
    std::string GenericSignalPlaySFX, GenericSignalTrackHidden, GenericSignalEnded, GenericSignalFinished;
    Ref<Camera> TransitionBGCamera;
    Ref<Camera> TransitionCamera;
    Ref<Node> MissionCompleteCamera;
    Ref<Image> BossTransitionBackground;
    Ref<Node> BackgroundCanvas;
    Ref<Node> LocationTransitionHolder;
    AssetPtr<Sequence> MissionCompleteTimeline;

    /// `exitMissionCallback` gets the player's choice: true to finish the run.
    void StartMissionCompleteTransition(MissionCompleteOverlayVO vo, Ref<BaseActor> selectedCharacter,
                                        AssetPtr<CharacterData> characterData, Callback<> outroCompleteCallback,
                                        Callback<bool> exitMissionCallback);
    void StartLocationTransition(Ref<BaseActor> selectedCharacter, AssetPtr<LocationData> location,
                                 Callback<> trackHiddenCallback, Callback<> trackResumedCallback,
                                 Callback<> transitionCompleteCallback);
    void PauseLocationTransition();
    void ContinueLocationTransition();
    void StartGenericTransition(Ref<BaseActor> selectedCharacter, AssetPtr<Sequence> timeline,
                                AssetPtr<CharacterData> characterData, Callback<> outroCompleteCallback,
                                Callback<> genericTransitionCompletedCallback, Callback<> playSFXCallback);
    /// Follows the engine to a new actor, if it has had one before.
    void UpdateActor(Ref<BaseActor> actor);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void ShowWorld(bool shown);
    void Open(Ref<BaseActor> actor, bool hidePowerup);
    void Play(const AssetPtr<Sequence>& sequence, const AssetReference& background);
    void ShowCameras(bool shown);
    void MoveToLayer(int layer);
    Ref<Node> NodeForTrack(std::string_view track) const;
    Routine PlayLocationScene(AssetPtr<LocationData> location);
    Routine AskWhetherToFinish();
    void HideBanner();

    void MissionCompleteStarted();
    void MissionCompleteEnded();
    void MissionCompleteAnimFinished();
    void GenericTransitionPlaySFX();
    void GenericTransitionTrackHidden();
    void GenericTransitionEnded();
    void GenericTransitionCompleted();

    Ref<SequencePlayer> _director;
    Ref<Text> _transitionText;
    Ref<CanvasGroup> _backdropFade;
    /// The main camera, while the backdrop hides all it draws, and what it drew before.
    Ref<Camera> _worldCamera;
    LayerMask _worldLayers;
    Ref<BaseActor> _actor;
    Ref<Node> _actorObject;
    MissionCompleteOverlayVO _vo;
    Ref<MissionCompleteInGameOverlay> _missionCompletePopup;
    Ref<LocationPrefabEffect> _locationPrefab;
    Callback<> _outroCompleteRunCompleteCallback;
    Callback<> _outroCompleteCallback;
    Callback<> _genericTransitionCompletedCallback;
    Callback<> _trackHiddenCallback;
    Callback<> _playSFXCallback;

    PLATFORM_COMPONENT(TransitionManager, Component,
                       (SignalStarted, SignalEnded, SignalFinished, GenericSignalPlaySFX, GenericSignalTrackHidden,
                        GenericSignalEnded, GenericSignalFinished, TransitionBGCamera, TransitionCamera,
                        MissionCompleteCamera, BossTransitionBackground, BackgroundCanvas, LocationTransitionHolder,
                        MissionCompleteTimeline))
};
