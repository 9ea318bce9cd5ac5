#pragma once

#include <optional>
#include <vector>

#include "platform/tween/Ease.h"

namespace platform {

/// A number that changes with time, authored as `{0: 1, 0.5: 2, ease: Linear}` or as a constant. Without an ease it
/// runs smoothly through its keys, never overshoots them, and starts and ends at rest. `ease: Step` holds each key.
class AnimationCurve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
        float Slope = 0;
    };

    /// Holds the first and the last value outside the keys; 0 without any.
    float Evaluate(float time) const;
    float Length() const { return _keys.empty() ? 0 : _keys.back().Time; }

    bool ReadJson(const Json& data) { return ReadPart(data, 0); }
    void WriteJson(Json& data) const;
    /// Reads one part of keys that are vectors or colours; a plain number stands for every part.
    bool ReadPart(const Json& data, int part);
    /// Makes a smooth curve that ends where it began flow through that point.
    void JoinEnds();

private:
    void FindSlopes();

    std::vector<Key> _keys;
    std::optional<Ease> _ease;
    bool _stepped = false;
};

}  // namespace platform
