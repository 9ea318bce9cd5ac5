#pragma once

namespace platform {

class Window;

/// The main loop.
class Application {
public:
    /// Steps the runtime and draws, at the target frame rate, until the game asks to quit, the window is closed or a
    /// SIGTERM or SIGINT arrives; then gives the quit notice. Returns the exit code.
    static int Run(Window& window);
};

}  // namespace platform
