#pragma once

#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

/// The sound device. Without one, or in a runtime that is not interactive, the game runs silent.
class AudioOutput : public System {
public:
    static constexpr int kCaptureRate = 44100;

    static AudioOutput& Get() { return Runtime::Get<AudioOutput>(); }
    AudioOutput();
    ~AudioOutput() override;

    bool IsOpen() const { return _context != nullptr; }
    void SetAudible(bool audible);

    /// Mixes into memory instead of a device. False if that is not possible, or a device is open already.
    bool OpenCapture();
    /// The next `seconds` of the mix, as interleaved stereo.
    std::vector<float> Capture(float seconds);

private:
    bool Open(void* device, const int* attributes);

    void* _device = nullptr;
    void* _context = nullptr;
    bool _audible = false;
};

}  // namespace platform
