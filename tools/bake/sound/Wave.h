#pragma once

#include <string>
#include <vector>

namespace bake {

/// Interleaved samples on their way to becoming a sound file.
struct Wave {
    static constexpr int kRate = 44100;

    int channels = 1;
    std::vector<float> samples = {};
    /// Where the written sound ends; what follows only rings on.
    size_t loopFrames = 0;

    static Wave Synthesise(const std::string& soxEffects, int channels);
    static Wave Read(const std::string& file, int channels);

    size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / kRate; }

    void Add(const Wave& other, float atSeconds);
    void Apply(const std::string& soxEffects);
    /// Fails on silence.
    void Normalise(float peakDecibels);
    /// Brings the sound's average loudness to `rmsDecibels`, or as near as a peak of `peakDecibels` allows. Fails on
    /// silence.
    void Level(float rmsDecibels, float peakDecibels);
    void TrimTail();
    /// Lays what rings on over the start, so that the end runs into it without a seam.
    void FoldIntoLoop();
    std::string ToOgg() const;
};

}  // namespace bake
