#pragma once

#include "app/startup/AbstractService.h"

/// Named random streams, so that everything in a run follows from one seed. Each starts from the seed when first used.
class RandomService : public AbstractService {
public:
    void Setup() override;

    int Seed() const { return _currentRandomSeed; }
    /// Restarts every stream, the platform's shared one too.
    void SetSeed(int seed);

    void AddNewRandomGenerator(const std::string& tag);
    /// Do not keep it: reseeding drops it.
    RandomStream& RandomGenerator(const std::string& tag);

    int RandomRange(const std::string& tag, int min, int max) { return RandomGenerator(tag).Range(min, max); }
    float RandomRange(const std::string& tag, float min, float max) { return min + (max - min) * Next(tag); }
    float Next(const std::string& tag) { return RandomGenerator(tag).Value(); }

    int RandomRange(int min, int max) const { return Random::Range(min, max); }
    float RandomRange(float min, float max) const { return Random::Range(min, max); }
    float Next() const { return Random::Value(); }

private:
    RandomStream FreshStream() const { return RandomStream(static_cast<uint32_t>(_currentRandomSeed)); }

    int _currentRandomSeed = 0;
    std::map<std::string, RandomStream> _randomGens;

    PLATFORM_COMPONENT(RandomService, AbstractService, ())
};
