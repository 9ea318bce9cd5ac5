#pragma once

#include "runner/actors/BaseActor.h"

/// A vehicle that is in the air for the whole of its section.
class FlyingVehicleActor final : public BaseActor {
public:
    void Setup(Ref<GameEngine> engine) override;
    void Respawn() override;

    PLATFORM_COMPONENT(FlyingVehicleActor, BaseActor, ())
};
