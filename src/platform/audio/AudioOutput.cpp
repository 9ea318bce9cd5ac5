/*
 * Opens the sound device on another thread and takes it over in the first call that has to know
 * whether it is there. `Open` yields a device with its context, and `Use` makes them current and
 * applies the audibility asked for so far. Capture goes through the same two steps with a loopback
 * device, which mixes on request.
 */
#include "platform/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/core/Log.h"

namespace platform {

AudioOutput::AudioOutput() {
    if (!Runtime::Options().Interactive) return;
    _opening = std::async(std::launch::async, [] {
        const Opened opened = Open(alcOpenDevice(nullptr), nullptr);
        if (!opened.Context) Log::Warning("There is no sound device, so the game runs silent");
        return opened;
    });
}

AudioOutput::~AudioOutput() {
    // Takes over a device that is still being opened, so that it is closed below as well.
    Settle();
    if (!_context) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

AudioOutput::Opened AudioOutput::Open(void* device, const int* attributes) {
    if (!device) return {};
    ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
    if (!context) {
        // Closed here, so the caller gets both handles or neither.
        alcCloseDevice(static_cast<ALCdevice*>(device));
        return {};
    }
    return {device, context};
}

void AudioOutput::Use(Opened opened) {
    if (!opened.Context) return;
    alcMakeContextCurrent(static_cast<ALCcontext*>(opened.Context));
    _device = opened.Device;
    _context = opened.Context;
    SetAudible(_audible);
}

void AudioOutput::Settle() {
    // `get` leaves the future invalid, so the result is used just once.
    if (!_opening.valid()) return;
    Use(_opening.get());
}

bool AudioOutput::IsOpen() {
    Settle();
    return _context != nullptr;
}

void AudioOutput::SetAudible(bool audible) {
    // Remembered without waiting for the device.
    _audible = audible;
    if (_context) alListenerf(AL_GAIN, audible ? 1 : 0);
}

bool AudioOutput::OpenCapture() {
    // clang-format off
    const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                              ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                              ALC_FREQUENCY, kCaptureRate, 0};
    // clang-format on
    if (IsOpen()) return false;
    Use(Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes));
    return _context != nullptr;
}

std::vector<float> AudioOutput::Capture(float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * kCaptureRate));
    // Two floats a frame: half a second is 22050 frames and 44100 floats, which stay zero without
    // a device.
    std::vector<float> samples(2 * frames);
    if (IsOpen()) alcRenderSamplesSOFT(static_cast<ALCdevice*>(_device), samples.data(), frames);
    return samples;
}

}  // namespace platform
