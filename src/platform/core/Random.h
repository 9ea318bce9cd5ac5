#pragma once

#include <cstdint>

namespace platform {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

    uint64_t Next();
    /// In [0, 1).
    float Value();
    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included, for any two ints; `min` when the range is empty.
    int RangeInclusive(int min, int max);
    float Range(float min, float max);

private:
    uint64_t _state;
};

/// The runtime's shared stream, which starts from its seed.
class Random {
public:
    static RandomStream& Stream();
    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static int RangeInclusive(int min, int max) { return Stream().RangeInclusive(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }
};

}  // namespace platform
