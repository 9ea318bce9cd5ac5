/*
 * Makes repeatable random numbers: each draw advances a 64-bit state once, and the shared stream
 * starts from the runtime's seed or, without one, from a random one.
 */
#include "platform/core/Random.h"

#include <random>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct SharedStream : System {
    RandomStream Stream{Runtime::Options().Seed.value_or(std::random_device()())};
};

}  // namespace

// A counter whose every value is scrambled by two rounds of shift and multiply.
uint64_t RandomStream::Next() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomStream::Range(int min, int max) {
    return max <= min ? min : RangeInclusive(min, max - 1);
}

int RandomStream::RangeInclusive(int min, int max) {
    if (max < min) return min;
    // Widened to 64 bits because the full int range holds 2^32 values, too many for 32.
    const uint64_t count = static_cast<uint64_t>(static_cast<int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

RandomStream& Random::Stream() {
    return Runtime::Get<SharedStream>().Stream;
}

}  // namespace platform
