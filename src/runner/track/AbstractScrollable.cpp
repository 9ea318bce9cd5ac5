/*
 * Signs scenery up for the track's scroll updates and off when destroyed; with no track manager,
 * neither happens.
 */
#include "runner/track/AbstractScrollable.h"

#include "runner/track/TrackManager.h"

void AbstractScrollable::Register() {
    _trackManager = Scenes::FindFirst<TrackManager>();
    if (_trackManager) _trackManager->RegisterForScrollUpdates(this);
}

void AbstractScrollable::OnDestroy() {
    if (_trackManager) _trackManager->UnRegisterForScrollUpdates(this);
}
