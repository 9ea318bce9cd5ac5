#pragma once

#include "app/Game.h"
#include "platform/animation/Sequence.h"

/// Lets a cut-scene scrub a face clip: on the face below its track's node, or else on the first face there is.
class FaceAnimatorAsset final : public SequenceClip {
public:
    std::string clipName;

    void Evaluate(Ref<Node> bound, float time) override;

    PLATFORM_ASSET(FaceAnimatorAsset, SequenceClip, (clipName))
};
