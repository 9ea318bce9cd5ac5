/*
 * Raises its event when an actor's collider enters, disarming first so that a handler calling
 * KeepArmed leaves the collider enabled.
 */
#include "runner/track/TrackEventTrigger.h"

#include "platform/physics/Collider.h"
#include "runner/actors/BaseActor.h"

void TrackEventTrigger::OnCreate() {
    _collider = Get<Collider>();
}

void TrackEventTrigger::OnTriggerEnter(Collider& other) {
    if (!_armed || !other.Get<BaseActor>()) return;
    Log::Info("TRACK EVENT! {}", other.GetNode().Name());
    _armed = false;
    EventActorEntered.Raise();
    _collider->SetEnabled(_armed);
}
