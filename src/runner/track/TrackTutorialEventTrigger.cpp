/*
 * Raises one event when a collider with a `BaseActor` enters, and passes itself along so that a
 * handler can unsubscribe from it; other colliders are ignored.
 */
#include "runner/track/TrackTutorialEventTrigger.h"

#include "platform/physics/Collider.h"
#include "runner/actors/BaseActor.h"

void TrackTutorialEventTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Get<BaseActor>()) return;
    Log::Info("TRACK EVENT! {} {}", other.GetNode().Name(), GetNode().Name());
    if (FinishTutorial) {
        EventTutorialFinished.Raise(*this);
    } else if (MoveToCenter) {
        EventActorCentered.Raise(*this);
    } else if (UsePowerup) {
        EventTutorialUsePowerup.Raise(*this);
    } else {
        EventActorEntered.Raise(*this, RequiredDirection);
    }
}
