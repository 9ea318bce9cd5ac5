#pragma once

#include "runner/actors/BaseActor.h"

/// The hero while a superpower sends it far ahead.
class GenericTeleportActor final : public BaseActor {
public:
    void BeginOverride() override;

    PLATFORM_COMPONENT(GenericTeleportActor, BaseActor, ())
};
