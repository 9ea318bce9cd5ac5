/*
 * Swaps between a lit and an unlit child. Collecting lights the pad and plays a sound but leaves
 * the node in place, and the collected mark makes later calls return false.
 */
#include "runner/actors/pickups/SpeedBoostPickup.h"

#include "app/startup/Services.h"
#include "services/audio/SoundManager.h"

namespace {

constexpr float kVolume = 0.2f;

}  // namespace

void SpeedBoostPickup::OnCreate() {
    Pickup::OnCreate();
    Light(false);
}

bool SpeedBoostPickup::Collect(Vec3, float currentRunTime) {
    if (Collected()) return false;
    MarkCollected(currentRunTime);
    Light(true);
    Services::Sound()->SFXChannel->Play(SFX, kVolume);
    return true;
}

void SpeedBoostPickup::Light(bool on) {
    On->SetActive(on);
    Off->SetActive(!on);
}
