#pragma once

#include <future>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

/// The sound device. Without one, or in a runtime that is not interactive, the game runs silent. The device is opened
/// on a thread of its own, which takes a while on some systems; the first question that needs it waits for it.
class AudioOutput : public System {
public:
    static constexpr int kCaptureRate = 44100;

    static AudioOutput& Get() { return Runtime::Get<AudioOutput>(); }
    AudioOutput();
    ~AudioOutput() override;

    bool IsOpen();
    /// Applied once the device is open.
    void SetAudible(bool audible);

    /// Mixes into memory instead of a device. False if that is not possible, or a device is open already.
    bool OpenCapture();
    /// The next `seconds` of the mix, as interleaved stereo.
    std::vector<float> Capture(float seconds);

private:
    struct Opened {
        void* Device = nullptr;
        void* Context = nullptr;
    };

    static Opened Open(void* device, const int* attributes);
    /// Makes what was opened the current device.
    void Use(Opened opened);
    /// Waits for the device that is being opened, if it is.
    void Settle();

    std::future<Opened> _opening;
    void* _device = nullptr;
    void* _context = nullptr;
    bool _audible = false;
};

}  // namespace platform
