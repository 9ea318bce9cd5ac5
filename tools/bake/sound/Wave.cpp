/*
 * Keeps sound as interleaved floats and does the mixing and levelling in memory, while synthesis,
 * decoding, effects and encoding are handed to sox through files in scratch folders. loopFrames
 * counts frames and samples counts single values, so the one is multiplied by the channels before
 * it indexes the other. Adding can only move the loop's end later and effects can only move it
 * earlier, which leaves a reverb's tail outside the loop until FoldIntoLoop lays it over the
 * start.
 */
#include "bake/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "bake/core/Host.h"

namespace bake {
namespace {

using Words = std::vector<std::string>;

// Sox clips between effects, so it is handed samples with room to spare.
constexpr float kHeadroomDecibels = -12;
constexpr float kSilence = 1e-5f;
constexpr float kInaudibleShareOfPeak = 0.003f;
constexpr const char* kOggQuality = "4";

// Raw samples have no header, so sox must be told their format, rate and channels ahead of the
// file name.
Words RawFile(const std::string& file, int channels) {
    return {"-t", "f32", "-r", std::to_string(Wave::kRate), "-c", std::to_string(channels), file};
}

void Sox(const Words& input, const Words& output, const std::string& effects) {
    // -R makes noise and stream numbers the same on every run.
    Words command = {"sox", "-R", "-V1"};
    for (const Words& words : {input, output, SplitWords(effects)}) {
        command.insert(command.end(), words.begin(), words.end());
    }
    RunTool(command);
}

Wave ThroughSox(const Words& input, const std::string& effects, int channels) {
    const ScratchFolder scratch;
    Sox(input, RawFile(scratch.File("out"), channels), effects);
    const std::string bytes = ReadFile(scratch.File("out"));
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (wave.samples.empty()) throw std::runtime_error("the sound is empty");
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    // The whole sound counts as written until a caller that knows better sets a shorter end.
    wave.loopFrames = wave.Frames();
    return wave;
}

// The returned words name a file in `scratch`, so the folder must outlive the sox run that reads
// it.
Words WriteRaw(const Wave& wave, const ScratchFolder& scratch) {
    const std::string file = scratch.File("in");
    WriteFile(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
    return RawFile(file, wave.channels);
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace

Wave Wave::Synthesise(const std::string& soxEffects, int channels) {
    return ThroughSox({"-r", std::to_string(kRate), "-c", std::to_string(channels), "-n"}, soxEffects, channels);
}

Wave Wave::Read(const std::string& file, int channels) {
    return ThroughSox({file}, "", channels);
}

void Wave::Add(const Wave& other, float atSeconds) {
    // A negative start counts as 0. Half a second is frame 22050, which in stereo is sample 44100.
    const size_t start = std::lround(std::max(0.0f, atSeconds) * kRate);
    // Both waves must have the same number of channels, or the samples would land in the wrong
    // ones.
    samples.resize(std::max(samples.size(), start * channels + other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[start * channels + i] += other.samples[i];
    loopFrames = std::max(loopFrames, start + other.loopFrames);
}

void Wave::Apply(const std::string& soxEffects) {
    Normalise(kHeadroomDecibels);
    const ScratchFolder scratch;
    samples = ThroughSox(WriteRaw(*this, scratch), soxEffects, channels).samples;
    loopFrames = std::min(loopFrames, Frames());
}

void Wave::Normalise(float peakDecibels) {
    const float peak = PeakOf(samples);
    if (peak < kSilence) throw std::runtime_error("the sound is silent");
    // Decibels become a factor first: -6 is about 0.5, so a peak of 0.25 is roughly doubled.
    const float gain = std::pow(10.0f, peakDecibels / 20) / peak;
    for (float& sample : samples) sample *= gain;
}

void Wave::Level(float rmsDecibels, float peakDecibels) {
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    // The lower bound of 1 avoids a division by zero, and an empty wave then fails as silent.
    const float rms = static_cast<float>(std::sqrt(power / std::max<size_t>(samples.size(), 1)));
    if (rms < kSilence) throw std::runtime_error("the sound is silent");
    const float gain = std::pow(10.0f, rmsDecibels / 20) / rms;
    // States the wanted gain as the peak it would lead to, then caps that. For -25 and -6 with an
    // rms of 0.1, the gain is 0.56: a peak of 0.8 would reach about -6.9 and is let through, while
    // a peak of 1 would reach -5 and is held at -6, leaving the sound quieter than asked.
    Normalise(std::min(peakDecibels, 20 * std::log10(PeakOf(samples) * gain)));
}

void Wave::TrimTail() {
    const float floor = PeakOf(samples) * kInaudibleShareOfPeak;
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    // Rounds up to a whole frame: in stereo, an end at sample 5 becomes 6.
    samples.resize((end + channels - 1) / channels * channels);
}

void Wave::FoldIntoLoop() {
    const size_t length = loopFrames * channels;
    if (length == 0) throw std::runtime_error("the loop is empty");
    // The remainder lets a tail longer than the loop wrap round repeatedly. As the length is a
    // whole number of frames, each sample stays in its channel.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    // A sound shorter than its loop is filled up with silence here.
    samples.resize(length);
}

std::string Wave::ToOgg() const {
    const ScratchFolder scratch;
    Sox(WriteRaw(*this, scratch), {"-C", kOggQuality, scratch.File("out.ogg")}, "");
    return ReadFile(scratch.File("out.ogg"));
}

}  // namespace bake
