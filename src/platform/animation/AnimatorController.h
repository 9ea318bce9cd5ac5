#pragma once

#include "platform/animation/AnimationClip.h"

namespace platform {

/// One state of an animator, and the ways into and out of it.
struct AnimatorState {
    AssetPtr<AnimationClip> Clip;
    float Speed = 1;
    /// Seconds over which the earlier pose gives way to this state.
    float Fade = 0.1f;
    /// The trigger that leads here; the state's own name unless it is given.
    std::string Trigger;
    /// A bool that leads here when it is true, and on to `Next` when it is false again.
    std::string While;
    /// The states from which it can be entered; all, if there are none.
    std::vector<std::string> From;
    /// The state that follows when the clip has played once.
    std::string Next;
    /// By the name of a float: a clip that is blended over this one by that much.
    OrderedMap<std::string, AssetPtr<AnimationClip>> Blend;
    /// The name of a `StateHook` type.
    std::string Hook;

    PLATFORM_RECORD(AnimatorState, (Clip, Speed, Fade, Trigger, While, From, Next, Blend, Hook))
};

/// States by name; an animator starts in the first.
using AnimatorStates = OrderedMap<std::string, AnimatorState>;

/// States that run beside the main ones and are blended over them.
struct AnimatorLayer {
    float Weight = 0;
    AnimatorStates States;

    PLATFORM_RECORD(AnimatorLayer, (Weight, States))
};

/// The state machine that an `Animator` runs. See docs/animation.md.
class AnimatorController final : public Asset {
public:
    AnimatorStates States;
    OrderedMap<std::string, AnimatorLayer> Layers;

    void OnLoaded() override;

    PLATFORM_ASSET(AnimatorController, Asset, (States, Layers))
};

}  // namespace platform
