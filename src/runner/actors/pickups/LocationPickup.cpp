/*
 * Loads the portal model of the next location as a child when created, and keeps its effect so
 * that Collect can start it. Collecting works only from in front, and the node stays for one more
 * second afterwards.
 */
#include "runner/actors/pickups/LocationPickup.h"

#include "runner/effects/LocationPickupEffect.h"
#include "runner/engine/GameEngine.h"
#include "services/content/LocationData.h"

namespace {

constexpr float kMinDistanceAhead = 0.5f;
constexpr float kLingerSeconds = 1;

}  // namespace

void LocationPickup::OnCreate() {
    Pickup::OnCreate();
    RunTask(SpawnPickupAsync());
}

Routine LocationPickup::SpawnPickupAsync() {
    const Ref<Node> model = co_await SpawnModel(Scenes::FindFirst<GameEngine>()->GetNextLocation()->LocationPickup);
    if (model) _pickupEffect = model->Get<LocationPickupEffect>();
}

bool LocationPickup::Collect(Vec3 targetPosition, float currentRunTime) {
    if (Collected()) return false;
    const float z = GetNode().Position().z;
    Log::Info("Collecting location pickup {} {}", z, targetPosition.z);
    // With a target at z = 10 the portal must be at 10.5 or beyond; a refused attempt leaves it
    // collectable.
    if (z < targetPosition.z + kMinDistanceAhead) return false;

    MarkCollected(currentRunTime);
    CallAfter(kLingerSeconds, [this] { DestroyPickup(); });
    if (_pickupEffect) _pickupEffect->Collect();
    return true;
}
