#pragma once

#include "platform/core/Math.h"

namespace platform {

/// How an outdoor camera bends the world. The shaders do the same sum, with these numbers.
struct RoadBend {
    /// The road is straight this far ahead of the camera.
    static constexpr float kStart = 8;
    /// The distance at which it has moved by `Curve`.
    static constexpr float kReach = 100;
    /// Deep in the fog the world also sinks, so that new tiles rise over the horizon instead of popping up.
    static constexpr float kSinkShare = 0.85f;
    static constexpr float kSinkRate = 0.022f;

    Vec2 Curve;
    float FogEnd = 0;

    Vec2 OffsetAt(float ahead) const { return BendAt(ahead) - Vec2(0, SinkAt(ahead)); }
    /// The two parts of the offset, each of which grows the further ahead it is.
    Vec2 BendAt(float ahead) const {
        const float bent = std::max(ahead - kStart, 0.0f) / (kReach - kStart);
        return Curve * bent * bent;
    }
    float SinkAt(float ahead) const {
        const float sunk = std::max(ahead - FogEnd * kSinkShare, 0.0f);
        return sunk * sunk * kSinkRate;
    }
};

}  // namespace platform
