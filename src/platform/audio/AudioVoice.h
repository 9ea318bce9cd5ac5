#pragma once

#include <array>
#include <future>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggDecoder.h"

namespace platform {

/// One clip on its way to the open sound device, decoded a little ahead of what is heard.
class AudioVoice {
public:
    AudioVoice(AssetPtr<AudioClip> clip, double fromSeconds, bool loop);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;

    /// Call it every frame. Nothing is heard before the second call: the decoder, which builds the file's code books,
    /// is made on a thread of its own in between.
    void Update(float gain, float pitch, bool paused);

private:
    /// Together, enough to outlast the longest frame.
    static constexpr int kBufferCount = 8;
    static constexpr int kBufferFrames = 8192;
    /// Decoding is spread over frames: a new voice holds a third of a second at first, and is full a few frames on.
    static constexpr int kBuffersPerUpdate = 2;

    void Refill();

    AssetPtr<AudioClip> _clip;
    std::future<std::unique_ptr<OggDecoder>> _opening;
    std::unique_ptr<OggDecoder> _decoder;
    bool _loop;
    bool _updated = false;
    bool _decodedAll = false;
    unsigned _source = 0;
    std::array<unsigned, kBufferCount> _buffers{};
    std::vector<unsigned> _freeBuffers;
};

}  // namespace platform
