#pragma once

#include "app/Game.h"
#include "platform/animation/StateHook.h"

/// Reports that the runner's animator has left its impact state.
class AnimatorImpact final : public StateHook {
public:
    Callback<> AnimationComplete;

    void OnStateExit() override;

    PLATFORM_COMPONENT(AnimatorImpact, StateHook, ())
};
