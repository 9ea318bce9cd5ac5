/*
 * Sends the vehicle up right after the base setup, and again 0.1 seconds after a respawn.
 */
#include "runner/actors/FlyingVehicleActor.h"

namespace {

constexpr float kTakeOffDelay = 0.1f;

}  // namespace

void FlyingVehicleActor::Setup(Ref<GameEngine> engine) {
    BaseActor::Setup(engine);
    FlyVehicle();
}

void FlyingVehicleActor::Respawn() {
    BaseActor::Respawn();
    CallAfter(kTakeOffDelay, [this] { FlyVehicle(); });
}
