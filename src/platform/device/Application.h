#pragma once

namespace platform {

class Window;

/// The main loop.
class Application {
public:
    /// Makes each signal that would end the program (SIGHUP, SIGINT, SIGTERM, SIGQUIT and the like) ask the main loop
    /// to quit instead, from whenever it comes. Called first, before any thread starts and before anything that takes
    /// long, so that none is ignored as a background job's SIGINT is, nor ends the game unsaved.
    static void CatchEndingSignals();
    /// Steps the runtime and draws, at the target frame rate, until the game asks to quit, the window is closed or an
    /// ending signal has arrived, at the latest once the first frame is stepped; then gives the quit notice, which
    /// saves. Returns the exit code.
    static int Run(Window& window);
};

}  // namespace platform
