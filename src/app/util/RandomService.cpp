/*
 * Keeps the current seed and a map of tagged streams, all of which start from that same seed.
 */
#include "app/util/RandomService.h"

void RandomService::Setup() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto now =
        static_cast<uint64_t>(std::chrono::duration_cast<Ticks>(Calendar::Now().time_since_epoch()).count());
    // A runtime that was given a seed must play the same game every time.
    SetSeed(static_cast<int>(Runtime::Options().Seed.value_or(now)));
}

void RandomService::SetSeed(int seed) {
    _currentRandomSeed = seed;
    // The seed must be stored before this, as FreshStream reads it.
    Random::Stream() = FreshStream();
    _randomGens.clear();
}

void RandomService::AddNewRandomGenerator(const std::string& tag) {
    // Restarts a tag that is already there, where RandomGenerator would go on with its stream.
    _randomGens.insert_or_assign(tag, FreshStream());
}

RandomStream& RandomService::RandomGenerator(const std::string& tag) {
    return _randomGens.try_emplace(tag, FreshStream()).first->second;
}
