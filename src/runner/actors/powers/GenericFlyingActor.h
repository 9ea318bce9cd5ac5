#pragma once

#include "runner/actors/BaseActor.h"

/// The hero while a superpower holds it at flying height.
class GenericFlyingActor final : public BaseActor {
public:
    void BeginOverride() override;
    void EndOverride() override;

private:
    void Jump() override {}
    void Slide() override {}
    void UpdateFalling() override {}

    PLATFORM_COMPONENT(GenericFlyingActor, BaseActor, ())
};
