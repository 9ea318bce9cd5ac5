#pragma once

#include "platform/animation/Puppet.h"
#include "platform/scene/Component.h"

namespace platform {

/// Plays one clip at a time on its node, on game time, when the code asks for it.
class ClipPlayer final : public Component {
public:
    /// From its start; the first pose shows at once. An empty clip only stops the one before.
    void Play(const AssetPtr<AnimationClip>& clip);

    /// For the platform: a frame's step.
    void Advance();

private:
    void OnDisable() override;
    void ShowPose();

    Puppet _puppet;
    Puppet::Pose _pose;
    OrderedMap<AssetPtr<AnimationClip>, int> _bound;
    AssetPtr<AnimationClip> _clip;
    float _elapsed = 0;
    bool _fresh = false;

    PLATFORM_COMPONENT(ClipPlayer, Component, ())
};

}  // namespace platform
