#pragma once

#include "runner/effects/powers/BaseCharacterVFX.h"

/// A pulsing beam that trails a joint of the runner.
class ScaleUpBeam final : public BaseCharacterVFX {
public:
    /// From the runner, which is the parent of its holder.
    std::string PathToBoneToFollow;
    float MinScale = 1;
    float MaxScale = 1;
    float MinScaleTime = 0.1f;
    float MaxScaleTime = 0.2f;
    /// The body of the beam.
    Ref<Node> Target;

    void Show() override;
    void Hide() override;

private:
    void Update() override;
    void Pulse();

    Vec3 _targetScale;
    Vec3 _targetPosition;
    Ref<Node> _boneToFollow;

    PLATFORM_COMPONENT(ScaleUpBeam, BaseCharacterVFX,
                       (PathToBoneToFollow, MinScale, MaxScale, MinScaleTime, MaxScaleTime, Target))
};
