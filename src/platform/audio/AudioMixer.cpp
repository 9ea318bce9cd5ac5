/*
 * Turns a group's decibels, summed with those of the groups above it, into one factor.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kSilentDecibels = -80;

}  // namespace

float AudioMixerGroup::Gain() const {
    if (!Mixer) return 1;
    float decibels = 0;
    for (const auto& [path, parameter] : Mixer->Groups) {
        // The slash check keeps "Master/SF" from counting as a parent of "Master/SFX", where the
        // next character is "X".
        const bool feedsInto = Path.starts_with(path) && (Path.size() == path.size() || Path[path.size()] == '/');
        if (feedsInto) decibels += Mixer->GetFloat(parameter);
    }
    // A sum of -20 gives 0.1, and -80 or less gives exactly 0.
    return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

AudioMixerGroup AudioMixer::FindGroup(const std::string& path) {
    return Groups.Contains(path) ? AudioMixerGroup{this, path} : AudioMixerGroup{};
}

float AudioMixer::GetFloat(const std::string& parameter) const {
    const float* decibels = Parameters.Find(parameter);
    return decibels ? *decibels : 0;
}

void AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    if (float* value = Parameters.Find(parameter)) *value = decibels;
}

}  // namespace platform
