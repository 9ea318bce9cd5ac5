/*
 * Connects the triggers on tutorial tiles to the engine. While a tutorial is the current event,
 * the triggers of a new segment get this manager's handlers. When one fires, its handler first
 * takes this manager off all four events of that trigger, then has the engine pause, centre the
 * actor or finish.
 */
#include "runner/track/TrackManager.h"

#include "platform/physics/BoxCollider.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/TrackEventTrigger.h"
#include "runner/track/TrackTutorialEventTrigger.h"
#include "services/content/LocationData.h"

namespace {

/// Wide and high enough for any lane and any flight.
const Vec3 kTriggerSize{15, 45, 15};

}  // namespace

// The box gets its size from the node's scale, so `localposition` is the only thing that differs
// between these triggers.
Ref<TrackEventTrigger> TrackManager::CreateTrackEventTrigger(NodeRef parent, Vec3 localposition) {
    const Ref<Node> node = Node::Create("Event Trigger", parent);
    node->SetLocalPosition(localposition);
    node->SetLocalScale(kTriggerSize);
    node->SetLayer(Layers::Index("TrackTrigger"));
    node->Add<BoxCollider>()->IsTrigger = true;
    return node->Add<TrackEventTrigger>();
}

// A step out of range gives an empty span, so callers can use its size without a check. The span
// looks into the location's own list and must not outlive it.
std::span<const TrackSegmentData> TrackManager::TutorialStepSegments() const {
    const std::vector<TutorialSegments>& steps = CurrentLocation()->TutorialSegments;
    if (_tutorialStep < 0 || _tutorialStep >= std::ssize(steps)) return {};
    return steps[_tutorialStep].Segments;
}

void TrackManager::AddTutorialEvents(Node& trackSegment) {
    if (_currentTrackEvent != TrackEventType::Tutorial) return;
    for (const Ref<TrackTutorialEventTrigger>& trigger : trackSegment.GetAllInChildren<TrackTutorialEventTrigger>()) {
        trigger->EventActorEntered.Add(this, &TrackManager::PauseForTutorialPrompt);
        trigger->EventTutorialUsePowerup.Add(this, &TrackManager::PauseForPowerupPrompt);
        trigger->EventActorCentered.Add(this, &TrackManager::CenterActor);
        trigger->EventTutorialFinished.Add(this, &TrackManager::FinishTutorial);
        // A step with 3 segments ends the tutorial event once `_tutorialStepSegment` is 3. Later
        // triggers in this loop are still connected, because the event is tested only on entry.
        if (_tutorialStepSegment >= TutorialStepSegments().size()) _currentTrackEvent = TrackEventType::None;
    }
}

// Takes off all four, whichever one fired, so a trigger acts once for this manager even if it is
// entered again.
void TrackManager::RemoveTutorialEvents(TrackTutorialEventTrigger& trigger) {
    trigger.EventActorEntered.RemoveOwnedBy(this);
    trigger.EventTutorialUsePowerup.RemoveOwnedBy(this);
    trigger.EventActorCentered.RemoveOwnedBy(this);
    trigger.EventTutorialFinished.RemoveOwnedBy(this);
}

void TrackManager::PauseForTutorialPrompt(TrackTutorialEventTrigger& trigger,
                                          RunningCharacterInput::InputDirection direction) {
    RemoveTutorialEvents(trigger);
    _engine->PauseAndWaitForSwipeAction(direction);
}

void TrackManager::PauseForPowerupPrompt(TrackTutorialEventTrigger& trigger) {
    RemoveTutorialEvents(trigger);
    _engine->PauseAndWaitForPowerup();
}

void TrackManager::CenterActor(TrackTutorialEventTrigger& trigger) {
    RemoveTutorialEvents(trigger);
    _engine->CenterActor();
}

void TrackManager::FinishTutorial(TrackTutorialEventTrigger& trigger) {
    RemoveTutorialEvents(trigger);
    _engine->FinishTutorial();
}
