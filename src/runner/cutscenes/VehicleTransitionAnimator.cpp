/*
 * Moves the hero and the vehicle onto holders in the transition's layer, plays the vehicle's intro
 * or outro sequence, and puts both back on the track afterwards. Named signals from the sequence
 * raise events, and the events' handlers run the callbacks that the caller passed in. Both
 * directions share the callback fields and the remembered parent and layer, so one transition must
 * finish before the next begins. The outro plays from the vehicle data that the intro stored.
 */
#include "runner/cutscenes/VehicleTransitionAnimator.h"

#include <bit>

#include "app/startup/Services.h"
#include "app/util/GameObjectExtension.h"
#include "localisation/CMS.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/animation/SignalReceiver.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/cutscenes/TrackBinding.h"
#include "services/content/CharacterData.h"
#include "services/content/ImageExtension.h"
#include "services/content/VehicleData.h"

namespace {

// Seconds from the resume signal to completion, so a transition also ends if its sequence sends no
// completed signal.
constexpr float kCompletionDelay = 0.2f;
constexpr float kStraightenSeconds = 0.1f;

}  // namespace

// Each signal takes two steps: the receiver turns its name into an event, and the event calls the
// handler. The two "Started" events get no handler here and serve outside listeners only.
void VehicleTransitionAnimator::OnCreate() {
    _director = Get<SequencePlayer>();
    const Ref<SignalReceiver> receiver = Get<SignalReceiver>();
    receiver->AddReaction(SignalIntroStarted, this, EventVehicleIntroStarted);
    receiver->AddReaction(SignalIntroTrackHidden, this, EventVehicleIntroTrackHidden);
    receiver->AddReaction(SignalIntroResumeCharacter, this, EventVehicleIntroResumeCharacter);
    receiver->AddReaction(SignalIntroCompleted, this, EventVehicleIntroCompleted);
    receiver->AddReaction(SignalOutroStarted, this, EventVehicleOutroStarted);
    receiver->AddReaction(SignalOutroTrackHidden, this, EventVehicleOutroTrackHidden);
    receiver->AddReaction(SignalOutroResumeCharacter, this, EventVehicleOutroResumeCharacter);
    receiver->AddReaction(SignalOutroCompleted, this, EventVehicleOutroCompleted);

    EventVehicleIntroTrackHidden.Add(this, &VehicleTransitionAnimator::HandleTransitionIntroTrackHidden);
    EventVehicleIntroResumeCharacter.Add(this, &VehicleTransitionAnimator::HandleTransitionIntroResumeCharacter);
    EventVehicleIntroCompleted.Add(this, &VehicleTransitionAnimator::HandleTransitionIntroCompleted);
    EventVehicleOutroTrackHidden.Add(this, &VehicleTransitionAnimator::HandleTransitionOutroTrackHidden);
    EventVehicleOutroResumeCharacter.Add(this, &VehicleTransitionAnimator::HandleTransitionOutroResumeCharacter);
    EventVehicleOutroCompleted.Add(this, &VehicleTransitionAnimator::HandleTransitionOutroCompleted);

    CanvasGroup->Alpha = 0;
    _vehicleNameText = CanvasGroup->Find<Text>("TransitionText");
    GetNode().SetActive(false);
}

// trackHiddenCallback goes into the field that the resume handler reads, so it runs at the resume
// signal. The character is the one on the track at this point, so its parent and layer are the
// ones to return to.
void VehicleTransitionAnimator::BeginVehicleInTransition(Ref<BaseActor> character,
                                                         const AssetPtr<CharacterData>& characterData,
                                                         Ref<Node> vehicle, AssetPtr<VehicleData> vehicleData,
                                                         NodeCallback trackHiddenCallback, NodeCallback callback) {
    Log::Info("Start vehicle transtion in");
    GetNode().SetActive(true);
    _transitionCharacterCompleteCallback = std::move(trackHiddenCallback);
    _callback = std::move(callback);
    _characterActor = character;
    // Needs _characterActor, which is why the actor is stored first.
    CharacterJump();
    _vehicleData = std::move(vehicleData);
    _vehicleNameText->SetText(Services::CMS()->GetText(_vehicleData->VehicleNameKey));
    TakeOntoHolders(vehicle, character->GetNode(), character->GetNode());

    _director->Play(_vehicleData->TransitionIntro);
    BindTimelineSettings();
    if (const AssetReference& background = characterData->BossMissionPowerupBackground) {
        ImageExtension::SetSprite(TransitionBackground, background);
    }
}

// Takes no vehicle data: the outro sequence and its settings come from what
// BeginVehicleInTransition stored, so that must have run before. Here the vehicle is the one on
// the track, and its parent and layer are remembered.
void VehicleTransitionAnimator::BeginVehicleOutroTransition(Ref<Node> vehicle, Ref<Node> character,
                                                            Callback<> trackHidden,
                                                            NodeCallback tranistionCharacterCompleteCallback,
                                                            NodeCallback callback) {
    _trackHiddenCallback = std::move(trackHidden);
    _transitionCharacterCompleteCallback = std::move(tranistionCharacterCompleteCallback);
    _callback = std::move(callback);
    _characterActor = character->Get<BaseActor>();
    CharacterJump();
    TakeOntoHolders(vehicle, character, *vehicle);
    TransitionOutVehicle();
}

// The parent and layer are read before the loop because running is one of the two nodes that the
// loop moves; read later, they would be the holder's.
void VehicleTransitionAnimator::TakeOntoHolders(Ref<Node> vehicle, Ref<Node> character, const Node& running) {
    _previousParent = running.Parent();
    _previousLayer = running.Layer();
    _vehicle = vehicle;
    _character = character;
    for (const auto& [node, holder] : {std::pair(character, CharacterHolder), std::pair(vehicle, VehicleHolder)}) {
        node->SetParent(holder, Keep::Local);
        node->SetLocalPosition(Vec3(0));
        // Turns the mask into a layer's index: for layer 3 the mask is 8, whose bit width is 4,
        // which gives 3. With more than one bit set, the highest would win.
        GameObjectExtension::SetLayerRecursively(node, std::bit_width(TransitionLayer.Bits) - 1);
    }
    character->SetLocalScale(Vec3(1));
}

// Both nodes go to the one remembered parent and layer, even the one that came from elsewhere. A
// node that is gone or about to be destroyed is skipped, as a callback may have disposed of it by
// now.
void VehicleTransitionAnimator::HandBack() {
    for (const Ref<Node>& node : {_character, _vehicle}) {
        if (!node || node->Doomed()) continue;
        node->SetParent(_previousParent);
        GameObjectExtension::SetLayerRecursively(node, _previousLayer);
    }
}

void VehicleTransitionAnimator::TransitionOutVehicle() {
    _director->Play(_vehicleData->TransitionOutro);
    BindTimelineSettings();
}

// Must follow Play, since the track names come from the player. Tracks that carry a path are bound
// first, then those with fixed names, two of which animate this component's own node.
void VehicleTransitionAnimator::BindTimelineSettings() {
    BindTracksByPath(*_director);
    _director->Bind("VehicleTransitionAnimation", this);
    _director->Bind("VehicleTransition", this);
    _director->Bind("CanvasGroup", CanvasGroup);
    _director->Bind("CharacterHolder", CharacterHolder);
    _director->Bind("VehicleHolder", VehicleHolder);
    _director->Bind("VehicleTransitionCanvas", VehicleTransitionCanvas);
    _director->Bind("TransitionBGCamera", TransitionBGCamera);
    _director->Bind("TransitionCamera", TransitionCamera);
}

// Replaces an actor but never supplies the first one: until a transition has set _characterActor,
// the call does nothing.
void VehicleTransitionAnimator::UpdateActor(Ref<BaseActor> actor) {
    if (_characterActor) _characterActor = actor;
}

// Null without an actor, so the three methods below check it before use.
Ref<RunningCharacterAnimator> VehicleTransitionAnimator::CharacterAnimator() const {
    return _characterActor ? _characterActor->Animator() : nullptr;
}

void VehicleTransitionAnimator::CharacterJump() {
    if (const auto animator = CharacterAnimator()) animator->Jump();
}

void VehicleTransitionAnimator::CharacterFall() {
    if (const auto animator = CharacterAnimator()) animator->Fall();
}

void VehicleTransitionAnimator::CharacterRun() {
    if (const auto animator = CharacterAnimator()) animator->Run();
}

// The names must match exactly; other messages and the argument are ignored.
void VehicleTransitionAnimator::OnMessage(std::string_view message, std::string_view) {
    if (message == "CharacterJump") CharacterJump();
    if (message == "CharacterFall") CharacterFall();
    if (message == "CharacterRun") CharacterRun();
}

void VehicleTransitionAnimator::HandleTransitionIntroTrackHidden() {
    Log::Info("Transition intro Track hidden");
}

// The first callback gets the vehicle while it still sits on its holder; HandBack follows with the
// completion, 0.2 seconds later at the latest.
void VehicleTransitionAnimator::HandleTransitionIntroResumeCharacter() {
    Log::Info("Transition intro character resume");
    _transitionCharacterCompleteCallback(_vehicle);
    CallAfter(kCompletionDelay, &VehicleTransitionAnimator::HandleTransitionIntroCompleted);
}

// Reached both from the timer and from the completed signal. The exchange empties _callback before
// the call, so a second arrival can't run the same callback again, and a callback that begins
// another transition doesn't have its new one wiped.
void VehicleTransitionAnimator::HandleTransitionIntroCompleted() {
    Log::Info("Transition intro completed!");
    HandBack();
    // Comes after HandBack, so that the zero rotation is measured against the track's parent and
    // not against the holder.
    if (_vehicle && !_vehicle->Doomed())
        Tween::LocalRotate(_vehicle, Vec3(0), kStraightenSeconds).Eased(Ease::InOutQuad);
    std::exchange(_callback, {})(_vehicle);
}

void VehicleTransitionAnimator::HandleTransitionOutroTrackHidden() {
    _trackHiddenCallback();
}

void VehicleTransitionAnimator::HandleTransitionOutroResumeCharacter() {
    _transitionCharacterCompleteCallback(_character);
    CallAfter(kCompletionDelay, &VehicleTransitionAnimator::HandleTransitionOutroCompleted);
}

// Unlike in the intro, the callback runs before HandBack: it finds the hero still on the holder,
// and if it destroys the vehicle, HandBack passes that over.
void VehicleTransitionAnimator::HandleTransitionOutroCompleted() {
    std::exchange(_callback, {})(_character);
    HandBack();
}
