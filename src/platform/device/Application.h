#pragma once

namespace platform {

class Window;

/// The main loop.
class Application {
public:
    /// Steps the runtime and draws, at the target frame rate, until the game asks to quit, the window is closed or a
    /// signal arrives that would end the program (SIGHUP, SIGINT, SIGTERM, SIGQUIT and the like); then gives the quit
    /// notice, which saves. Returns the exit code.
    static int Run(Window& window);
};

}  // namespace platform
