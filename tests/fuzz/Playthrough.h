#pragma once

// What the fuzzers that run the whole game share: a session without a picture, and a failure for a fault that the game
// only logs.

#include <cstdlib>

#include "playtest/Session.h"
#include "playtest/Sight.h"

namespace fuzz {

/// The data folder to start from, such as one that a playtest left behind; empty for a first start.
inline Path StartingData() {
    const char* const folder = std::getenv("FUZZ_DATA");
    return folder ? Path(folder) : Path();
}

/// The game on `data`, in which a failed check or a lost routine ends the process as a crash would.
class Playthrough {
public:
    explicit Playthrough(const Path& data)
        : _session(playtest::SessionOptions{.Runtime = {.DataFolder = data, .Seed = 1, .Locale = "en_GB"},
                                            .Render = false}) {
        // A damaged file may well be reported; only a fault of the game's own counts.
        _session.Allow("");
        _session.IgnoreQuit = true;
    }

    playtest::Session& Session() { return _session; }

    /// False if the screen did not show in time.
    bool Until(std::string_view screen, float seconds = 10) {
        return _session.WaitUntil([&] { return playtest::IsScreenShown(screen); }, seconds);
    }
    void Tap(std::string_view path) {
        if (const std::optional<Vec2> point = playtest::PointOf(path)) _session.Tap(*point);
    }

private:
    LogListener _listener{[](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error && line.find("Failure in") != line.npos) {
            fmt::print(stderr, "{}\n", line);
            std::abort();
        }
    }};
    playtest::Session _session;
};

}  // namespace fuzz
