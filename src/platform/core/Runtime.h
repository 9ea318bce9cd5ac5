#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Event.h"

namespace platform {

/// The steps of a frame, in order. `FixedUpdate` and `Physics` run once for each fixed step that is due.
enum class Phase {
    Input,
    Loads,
    FixedUpdate,
    Physics,
    Pointer,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    Audio,
    Render,
    EndOfFrame,
    Cleanup,
};

/// A part of the platform layer that has state of its own. It is made when `Runtime::Get` first asks for it, hooks
/// itself into the frame with `Runtime::On`, and goes with the runtime, after the scenes and in reverse order.
class System : public Object {};

/// What a runtime takes from outside. Whatever is left empty is the real thing.
struct RuntimeOptions {
    std::filesystem::path ContentFolder;
    std::filesystem::path DataFolder;
    std::filesystem::path PicturesFolder;
    std::optional<uint64_t> Seed;
    /// The date at the first frame; the calendar then follows the frames instead of the machine's clock.
    std::optional<std::chrono::system_clock::time_point> StartDate;
    std::string Locale;
    std::string LaunchAddress;
    /// False keeps the layer off the sound device, message boxes and the browser.
    bool Interactive = false;
};

/// The running platform layer: one at a time, holding all its state, and stepped a frame at a time.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists();
    static const RuntimeOptions& Options();

    /// Runs one frame, `seconds` of real time after the last.
    static void Step(float seconds = 1.0f / 30);
    static void On(Phase phase, Callback<> step);

    template <class T>
    static T& Get() {
        static System* system = nullptr;
        if (!system) Adopt(system, new T());
        return *static_cast<T*>(system);
    }

    /// Tell every active component that the app was minimised or restored, lost or got the focus, or is about to end.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    /// Asks the main loop to end after this frame.
    static void RequestQuit(int exitCode = 0);
    static std::optional<int> QuitRequest();
    /// True from the quit notice on, and while the runtime is taken down.
    static bool IsQuitting();

private:
    static void Adopt(System*& slot, System* system);
};

}  // namespace platform
