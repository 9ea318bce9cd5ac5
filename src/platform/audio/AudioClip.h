#pragma once

#include "platform/core/TypeInfo.h"

namespace platform {

/// A sound, kept as Ogg Vorbis and decoded as it plays.
class AudioClip final : public Asset {
public:
    /// Empty if the bytes are not a mono or stereo Ogg Vorbis file. Only its first and last pages are read here: a clip
    /// whose middle is damaged plays as silence from there.
    static AssetPtr<AudioClip> FromOgg(std::string bytes);

    /// In seconds.
    float Length() const { return _length; }
    const std::string& Ogg() const { return _ogg; }

private:
    std::string _ogg;
    float _length = 0;

    PLATFORM_ASSET(AudioClip, Asset, ())
};

}  // namespace platform
