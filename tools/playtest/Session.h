#pragma once

#include <mutex>

#include "app/Game.h"

namespace platform {
class Window;
}

namespace playtest {

/// A step of a script that could not be carried out.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionOptions {
    RuntimeOptions Runtime;
    glm::ivec2 Size{1280, 720};
    bool Render = true;
    /// Each frame longer than this, drawn or (with no picture) only stepped, is told on the error stream with what it
    /// loaded, built, uploaded and wrote.
    std::optional<double> ExplainOverMs;
};

/// The real game on a virtual clock, with a finger to play it.
class Session {
public:
    static constexpr float kFrameSeconds = 1.0f / 30;
    /// The frames of the virtual clock in that many seconds.
    static int FramesIn(float seconds);

    /// Loads the boot scene; no frame has run yet.
    explicit Session(SessionOptions options);
    ~Session();

    /// Fails if the game has asked to quit, or an unexpected error has been logged.
    void Step();
    void Wait(float seconds);
    /// False if `condition` did not come true in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);
    /// Ends the game as if its window were closed.
    void Quit();

    // Gestures, in logical pixels. Each takes a few frames.

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds);
    /// `direction` is a unit vector. From the middle of the screen unless `from` is given.
    void Swipe(Vec2 direction);
    void Swipe(Vec2 from, Vec2 direction);
    void Back();

    /// Error lines that contain `text` are expected from here on.
    void Allow(std::string text);
    void FailOnErrors();
    void Screenshot(const Path& file);
    /// One JSON line for the frames since the last call: the figures of those with no loading wipe over the screen and
    /// of those among them that show a run in play, then the number and the longest of those under a wipe.
    std::string TakeStats();

    /// Frames are drawn only on request, since a software renderer takes far longer than the game.
    bool DrawEveryFrame = false;
    /// Once set, the game plays on after it has asked to quit.
    bool IgnoreQuit = false;

private:
    /// The times are of the frames with no loading wipe over the screen; a wipe's frames have a looser budget of their
    /// own, so only their number and the longest are kept. Of the frames outside a wipe, those of play are also kept
    /// apart, since a long one there is a hitch in the run.
    struct Measures {
        std::vector<double> StepMs, FrameMs, SubmitMs;
        int PlayFrames = 0;
        std::vector<double> PlayFrameMs;
        int WipeFrames = 0;
        double WipeFrameMs = 0;
        int DrawCalls = 0;
        int Triangles = 0;
    };

    void NoteLogLine(LogLevel level, std::string_view line);
    /// `cpuMs` is the processor time of the frame: on the main thread, and on the renderer's threads together.
    void Explain(double stepMs, std::optional<double> frameMs, std::pair<double, double> cpuMs, bool underWipe);

    std::mutex _logMutex;
    std::vector<std::string> _allowed;
    std::vector<std::string> _errors;
    LogListener _listener;
    Measures _measures;
    std::optional<double> _explainOverMs;
    /// Before the runtime, so that the graphics device outlives what was drawn with it.
    std::unique_ptr<Window> _window;
    Runtime _runtime;
};

}  // namespace playtest
