/*
 * Runs a chain of scale tweens, each starting the next when it completes. Each target is the first
 * scale times a random factor, so sizes do not compound.
 */
#include "runner/effects/scenery/RandomScaleMotion.h"

#include "platform/tween/Tween.h"

namespace {

constexpr float kShortestPulse = 0.3f;
constexpr float kLongestPulse = 0.6f;

}  // namespace

void RandomScaleMotion::OnCreate() {
    _startScale = GetNode().LocalScale();
    Pulse();
}

void RandomScaleMotion::Pulse() {
    const float factor = Random::Range(MinScale, MaxScale);
    Tween::Scale(this, _startScale * factor, Random::Range(kShortestPulse, kLongestPulse))
        .Eased(Ease::InOutQuad)
        .OnComplete(this, &RandomScaleMotion::Pulse);
}
