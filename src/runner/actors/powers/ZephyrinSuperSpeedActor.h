#pragma once

#include "runner/actors/BaseActor.h"

/// The hero during the speed superpower, which is all in its settings and its effect.
class ZephyrinSuperSpeedActor final : public BaseActor {
    PLATFORM_COMPONENT(ZephyrinSuperSpeedActor, BaseActor, ())
};
