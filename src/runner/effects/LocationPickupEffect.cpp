/*
 * Plays the burst on request, and does nothing if no particles are set.
 */
#include "runner/effects/LocationPickupEffect.h"

#include "platform/render/ParticleSystem.h"

void LocationPickupEffect::Collect() {
    if (CollectionParticles) CollectionParticles->Play();
}
