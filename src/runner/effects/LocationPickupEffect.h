#pragma once

#include "app/Game.h"

namespace platform {
class ParticleSystem;
}

/// The burst of a portal that the runner has gone through.
class LocationPickupEffect final : public Component {
public:
    Ref<ParticleSystem> CollectionParticles;

    void Collect();

    PLATFORM_COMPONENT(LocationPickupEffect, Component, (CollectionParticles))
};
