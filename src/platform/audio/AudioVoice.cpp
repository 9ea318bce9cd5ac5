#include "platform/audio/AudioVoice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <thread>

namespace platform {
namespace {

constexpr float kLowestPitch = 0.01f;

ALint Query(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

AudioVoice::AudioVoice(AssetPtr<AudioClip> clip, double fromSeconds, bool loop) : _clip(std::move(clip)), _loop(loop) {
    alGenSources(1, &_source);
    alGenBuffers(kBufferCount, _buffers.data());
    _freeBuffers.assign(_buffers.begin(), _buffers.end());
    // Stereo goes to the speakers as it is, not through virtual ones.
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);

    std::promise<std::unique_ptr<OggDecoder>> decoder;
    _opening = decoder.get_future();
    std::thread([ogg = std::string_view(_clip->Ogg()), fromSeconds, decoder = std::move(decoder)]() mutable {
        auto opened = std::make_unique<OggDecoder>(ogg);
        if (opened->Valid()) opened->Seek(fromSeconds);
        decoder.set_value(std::move(opened));
    }).detach();
}

AudioVoice::~AudioVoice() {
    // The decoder reads the clip, which this holds.
    if (_opening.valid()) _opening.wait();
    alDeleteSources(1, &_source);
    alDeleteBuffers(kBufferCount, _buffers.data());
}

void AudioVoice::Update(float gain, float pitch, bool paused) {
    alSourcef(_source, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(_source, AL_PITCH, std::max(pitch, kLowestPitch));
    if (paused) return alSourcePause(_source);
    // Always on the second call, which comes a frame after the first: the decoder is long built by then, and a sound
    // starts as late whatever the machine.
    if (!_decoder) {
        if (!std::exchange(_updated, true)) return;
        _decoder = _opening.get();
        _decodedAll = !_decoder->Valid();
    }

    // Read first: a source that stops after the refill must not be started on the buffers it has just played.
    const bool running = Query(_source, AL_SOURCE_STATE) == AL_PLAYING;
    Refill();
    if (!running && Query(_source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

void AudioVoice::Refill() {
    for (int played = Query(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(_source, 1, &_freeBuffers.emplace_back());
    }
    for (int filled = 0; filled < kBuffersPerUpdate && !_decodedAll && !_freeBuffers.empty(); ++filled) {
        std::vector<int16_t> samples(kBufferFrames * _decoder->Channels());
        const size_t count = _decoder->Read(samples, _loop);
        _decodedAll = count < samples.size();
        if (count == 0) return;
        alBufferData(_freeBuffers.back(), _decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(count * sizeof(int16_t)), _decoder->Rate());
        alSourceQueueBuffers(_source, 1, &_freeBuffers.back());
        _freeBuffers.pop_back();
    }
}

}  // namespace platform
