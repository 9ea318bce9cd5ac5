#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/Log.h"

namespace platform {

AudioOutput::AudioOutput() {
    if (!Runtime::Options().Interactive) return;
    if (!Open(alcOpenDevice(nullptr), nullptr)) Log::Warning("There is no sound device, so the game runs silent");
}

AudioOutput::~AudioOutput() {
    if (!_context) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

bool AudioOutput::Open(void* device, const int* attributes) {
    if (!device) return false;
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (!context) {
        alcCloseDevice(static_cast<ALCdevice*>(device));
        return false;
    }
    alcMakeContextCurrent(context);
    _device = device;
    _context = context;
    SetAudible(_audible);
    return true;
}

void AudioOutput::SetAudible(bool audible) {
    _audible = audible;
    if (IsOpen()) alListenerf(AL_GAIN, audible ? 1 : 0);
}

bool AudioOutput::OpenCapture() {
    // clang-format off
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, kCaptureRate, 0};
    // clang-format on
    return !IsOpen() && Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::vector<float> AudioOutput::Capture(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * kCaptureRate));
    std::vector<float> samples(2 * frames);
    if (IsOpen()) alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), samples.data(), frames);
    return samples;
}

}  // namespace platform
