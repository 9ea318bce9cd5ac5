#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowOptions {
    std::string Title;
    int Width = 1280;
    int Height = 720;
    /// Gives a graphics device and needs no display.
    bool Offscreen = false;
};

/// The window that stands in for the phone's screen, with its graphics device. One at a time.
class Window {
public:
    /// Null, with one line in the log that says why, without a display, a window or OpenGL ES 3. A window larger than
    /// the display is shrunk to fit it.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Tells `Screen` its size, and hands what has happened since the last call to the input and the runtime.
    void PumpEvents();
    bool Minimised() const { return _minimised; }
    /// Shows the last frame.
    void Present();

private:
    Window() = default;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int event);
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _minimised = false;
    Vec2 _mouse;
};

}  // namespace platform
