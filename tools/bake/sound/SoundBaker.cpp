/*
 * Brings tunes, recipes and recordings to the same end, an Ogg asset whose entry tells its length,
 * its channels and whether to stream it. Tunes and recipes are rendered to a Wave, folded or
 * trimmed, and only then brought to their final level, since folding adds samples together and can
 * raise the peak. A recording is passed on as it stands, and sox is only asked about it.
 */
#include "bake/sound/SoundBaker.h"

#include <nlohmann/json.hpp>

#include "bake/sound/Abc.h"

namespace bake {
namespace {

/// Every tune is about as loud as the next, so that the effects stand out as much over each.
constexpr float kTuneLoudnessDecibels = -25;
constexpr float kTunePeakDecibels = -6;
constexpr float kEffectPeakDecibels = -3;
constexpr float kStreamedFromSeconds = 10;

void AddSound(const Source& source, std::string_view ogg, float seconds, int channels, Output& output) {
    Json& entry = output.AddAsset("sound", source.key, "ogg", ogg);
    entry["seconds"] = seconds;
    entry["channels"] = channels;
    entry["stream"] = seconds >= kStreamedFromSeconds;
}

Wave RenderLayer(const Value& layer, int channels) {
    // With both given, "abc" wins; with neither, the complaint is about "sox".
    if (layer["abc"]) return RenderAbc(layer["abc"].Text(), channels, layer["abc"].Where());
    return Wave::Synthesise(layer.Required("sox").Text(), channels);
}

}  // namespace

void BakeTune(const Source& source, const Sources&, Output& output) {
    Wave wave = RenderAbc(source.text, 2, source.place);
    wave.FoldIntoLoop();
    wave.Level(kTuneLoudnessDecibels, kTunePeakDecibels);
    AddSound(source, wave.ToOgg(), wave.Seconds(), wave.channels, output);
}

void BakeSoundRecipe(const Source& source, const Sources&, Output& output) {
    const Value recipe = Value::Parse(source);
    recipe.AllowOnly("key sox abc layers effects peak stereo loop");
    Wave mix{recipe["stereo"].IsTrue() ? 2 : 1};
    // Without layers the recipe itself serves as the only one, taking its "sox" or "abc" from the
    // top level.
    if (!recipe["layers"]) mix = RenderLayer(recipe, mix.channels);
    for (const Value& layer : recipe["layers"].Items()) {
        layer.AllowOnly("sox abc at gain effects");
        Wave wave = RenderLayer(layer, mix.channels);
        // Effects come before the layer's gain is set, so they cannot change its final peak.
        if (layer["effects"]) wave.Apply(layer["effects"].Text());
        // Every layer starts out equally loud, so that gains mean the same for a synthesiser and an instrument.
        wave.Normalise(layer["gain"].NumberOr(0));
        mix.Add(wave, layer["at"].NumberOr(0));
    }
    if (recipe["effects"]) mix.Apply(recipe["effects"].Text());
    // Folding needs loopFrames, which Add has stretched to the latest end among the layers.
    recipe["loop"].IsTrue() ? mix.FoldIntoLoop() : mix.TrimTail();
    mix.Normalise(recipe["peak"].NumberOr(kEffectPeakDecibels));
    AddSound(source, mix.ToOgg(), mix.Seconds(), mix.channels, output);
}

void BakeRecording(const Source& source, const Sources&, Output& output) {
    const float seconds = std::stof(RunTool({"sox", "--info", "-D", source.place.file}));
    AddSound(source, source.text, seconds, std::stoi(RunTool({"sox", "--info", "-c", source.place.file})), output);
}

}  // namespace bake
