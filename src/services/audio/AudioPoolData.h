#pragma once

#include "app/Game.h"
#include "platform/audio/AudioClip.h"

/// Clips to pick one from.
class AudioPoolData : public Asset {
public:
    std::vector<AssetPtr<AudioClip>> Audio;

    /// Empty if the pool is.
    AssetPtr<AudioClip> GetRandomAudio() const;

    PLATFORM_ASSET(AudioPoolData, Asset, (Audio))
};
