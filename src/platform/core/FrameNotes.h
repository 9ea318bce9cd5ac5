#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What the frames do that may make one long: loads, first uploads and builds for the device, writes of files. Noted
/// only while someone listens, so that a tool can say what a long frame spent its time on; the game itself never does.
class FrameNotes {
public:
    /// Times its own life and notes it on leaving, as `what` and `name`, if someone listens by then.
    class Scope {
    public:
        Scope(std::string_view what, std::string_view name);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::string_view _what;
        std::string _name;
        std::chrono::steady_clock::time_point _start;
    };

    static void Listen(bool listening);
    static bool Listening();
    /// Notes, from any thread, taken since the last call, each as "what name: N ms".
    static std::vector<std::string> Take();
};

}  // namespace platform
