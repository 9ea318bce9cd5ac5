/*
 * Maps elapsed time to progress with one formula per ease, pinned to exactly 0 and 1 at the ends.
 */
#include "platform/tween/Ease.h"

namespace platform {
namespace {

constexpr float kOvershoot = 1.70158f;

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float InBack(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three ever smaller hops, all under the same gravity.
float OutBounce(float t) {
    struct Hop {
        float Middle, HalfWidth;
    };
    constexpr float kSpan = 2.75f;
    const float at = t * kSpan;
    for (const Hop hop : {Hop{0, 1}, Hop{1.5f, 0.5f}, Hop{2.25f, 0.25f}, Hop{2.625f, 0.125f}}) {
        const float offset = at - hop.Middle;
        // Hops are tried in order of time, so the upper bound is enough. For t = 0.5, at is 1.375,
        // the second hop applies, and the result is 1 - 0.25 + 0.0156 = 0.766.
        if (offset <= hop.HalfWidth) return 1 - hop.HalfWidth * hop.HalfWidth + offset * offset;
    }
    return 1;
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kHalvings = 10;
    return 1 - std::exp2(-kHalvings * t) * std::cos(t * 2 * kPi / kPeriod);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    // The formula of OutElastic gives about 1.0005 at t = 1, so this return is what makes it end
    // on 1.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::OutElastic: return OutElastic(t);
    }
    return t;
}

}  // namespace platform
