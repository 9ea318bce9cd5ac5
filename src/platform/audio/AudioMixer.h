#pragma once

#include "platform/core/TypeInfo.h"

namespace platform {

class AudioMixer;

/// One group of a mixer, which sources play into. An empty one leaves a sound as loud as it is.
struct AudioMixerGroup {
    AssetPtr<AudioMixer> Mixer;
    std::string Path;

    /// The factor that this group and those above it put on a sound.
    float Gain() const;
};

/// A tree of groups, each as loud as a named parameter says, in decibels.
class AudioMixer final : public Asset {
public:
    /// The parameter of each group, by its path, such as "Master/SFX".
    OrderedMap<std::string, std::string> Groups;
    OrderedMap<std::string, float> Parameters;

    /// Empty if there is no such group.
    AudioMixerGroup FindGroup(const std::string& path);
    /// 0 if there is no such parameter.
    float GetFloat(const std::string& parameter) const;
    /// Does nothing if there is no such parameter.
    void SetFloat(const std::string& parameter, float decibels);

    PLATFORM_ASSET(AudioMixer, Asset, (Groups, Parameters))
};

}  // namespace platform
