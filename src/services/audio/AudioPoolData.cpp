/*
 * Draws a random index into the pool, once it holds clips.
 */
#include "services/audio/AudioPoolData.h"

AssetPtr<AudioClip> AudioPoolData::GetRandomAudio() const {
    return Audio.empty() ? nullptr : Audio[Random::Range(0, static_cast<int>(Audio.size()))];
}
