#pragma once

#include "app/Game.h"

namespace platform {
class CanvasGroup;
class Image;
class Sequence;
class SequencePlayer;
class Text;
}  // namespace platform
class BaseActor;
class CharacterData;
class RunningCharacterAnimator;
class VehicleData;

/// Plays the scenes in which the hero hops into a vehicle and out again, while the track is swapped behind a backdrop.
/// A sequence may send its node "CharacterJump", "CharacterFall" and "CharacterRun".
class VehicleTransitionAnimator final : public Component {
public:
    using NodeCallback = Callback<Ref<Node>>;

    Event<> EventVehicleIntroStarted, EventVehicleIntroTrackHidden;
    Event<> EventVehicleIntroResumeCharacter, EventVehicleIntroCompleted;
    Event<> EventVehicleOutroStarted, EventVehicleOutroTrackHidden;
    Event<> EventVehicleOutroResumeCharacter, EventVehicleOutroCompleted;

    std::string SignalIntroStarted = "IntroStarted";
    std::string SignalIntroTrackHidden = "IntroTrackHidden";
    std::string SignalIntroResumeCharacter = "IntroResumeCharacter";
    std::string SignalIntroCompleted = "IntroCompleted";
    std::string SignalOutroStarted = "OutroStarted";
    std::string SignalOutroTrackHidden = "OutroTrackHidden";
    std::string SignalOutroResumeCharacter = "OutroResumeCharacter";
    std::string SignalOutroCompleted = "OutroCompleted";

    /// One layer, which the transition's cameras see.
    LayerMask TransitionLayer;
    /// Holds the vehicle's name, in its child "TransitionText".
    Ref<platform::CanvasGroup> CanvasGroup;
    /// The sequences must leave both at the origin, unturned and unscaled.
    Ref<Node> CharacterHolder, VehicleHolder;
    Ref<Image> TransitionBackground;
    Ref<Node> TransitionCamera, VehicleTransitionCanvas, TransitionBGCamera;

    /// Both callbacks get the vehicle.
    void BeginVehicleInTransition(Ref<BaseActor> character, const AssetPtr<CharacterData>& characterData,
                                  Ref<Node> vehicle, AssetPtr<VehicleData> vehicleData,
                                  NodeCallback trackHiddenCallback, NodeCallback callback);
    /// The last two callbacks get the hero.
    void BeginVehicleOutroTransition(Ref<Node> vehicle, Ref<Node> character, Callback<> trackHidden,
                                     NodeCallback tranistionCharacterCompleteCallback, NodeCallback callback);
    /// Follows the engine to a new actor, if it has one.
    void UpdateActor(Ref<BaseActor> actor);
    void TransitionOutVehicle();
    void BindTimelineSettings();

    void CharacterJump();
    void CharacterFall();
    void CharacterRun();

private:
    void OnCreate() override;
    void OnMessage(std::string_view message, std::string_view argument) override;

    Ref<RunningCharacterAnimator> CharacterAnimator() const;
    void TakeOntoHolders(Ref<Node> vehicle, Ref<Node> character, const Node& running);
    void HandBack();

    void HandleTransitionIntroTrackHidden();
    void HandleTransitionIntroResumeCharacter();
    void HandleTransitionIntroCompleted();
    void HandleTransitionOutroTrackHidden();
    void HandleTransitionOutroResumeCharacter();
    void HandleTransitionOutroCompleted();

    Ref<SequencePlayer> _director;
    Ref<Node> _previousParent;
    int _previousLayer = Layers::kDefault;
    Ref<Node> _character, _vehicle;
    Callback<> _trackHiddenCallback;
    NodeCallback _transitionCharacterCompleteCallback;
    NodeCallback _callback;
    Ref<BaseActor> _characterActor;
    AssetPtr<VehicleData> _vehicleData;
    Ref<Text> _vehicleNameText;

    PLATFORM_COMPONENT(VehicleTransitionAnimator, Component,
                       (SignalIntroStarted, SignalIntroTrackHidden, SignalIntroResumeCharacter, SignalIntroCompleted,
                        SignalOutroStarted, SignalOutroTrackHidden, SignalOutroResumeCharacter, SignalOutroCompleted,
                        TransitionLayer, CanvasGroup, CharacterHolder, VehicleHolder, TransitionBackground,
                        TransitionCamera, VehicleTransitionCanvas, TransitionBGCamera))
};
