#include "platform/device/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Touchscreen.h"
#include "platform/render/GpuObject.h"
#include "platform/render/Graphics.h"

namespace platform {
namespace {

constexpr int64_t kMouseFinger = -1;
constexpr int kLeastWidth = 480;
constexpr int kLeastHeight = 270;
/// The window library refuses a window wider or taller than this.
constexpr int kLargestSide = 16384;
/// How much memory the heap keeps beyond what it was asked for, rather than handing it back.
constexpr int kHeapSlack = 4 << 20;

void SetHints(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The main loop catches the signals that end a program, more of them than the library would.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

/// The drivers that show nothing have a display that is made up.
bool HasNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

/// Without a display the library quietly falls back to a driver that shows nothing, also when the driver's variable
/// is set but empty.
bool FellBackToNoDisplay() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (!asked || !*asked) && HasNoDisplay();
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) Keyboard::PressBack();
    if (code == SDLK_BACKSPACE) Keyboard::Type({&Keyboard::kBackspace, 1});
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Keyboard::Type({&Keyboard::kEnter, 1});
}

void HandleFinger(const SDL_TouchFingerEvent& finger) {
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Screen::Size();
    if (finger.type == SDL_FINGERDOWN) Touchscreen::Press(finger.fingerId, position);
    if (finger.type == SDL_FINGERMOTION) Touchscreen::Move(finger.fingerId, position);
    if (finger.type == SDL_FINGERUP) Touchscreen::Release(finger.fingerId, position);
}

/// The size asked for, shrunk with its shape kept until it fits the display. Without a display only the library's own
/// limit applies.
glm::ivec2 FittedSize(const WindowOptions& options) {
    const glm::ivec2 asked(options.Width, options.Height);
    SDL_Rect display{};
    const bool known = !HasNoDisplay() && SDL_GetDisplayUsableBounds(0, &display) == 0;
    const glm::ivec2 room = known ? glm::min(glm::ivec2(display.w, display.h), kLargestSide) : glm::ivec2(kLargestSide);
    if (asked.x <= room.x && asked.y <= room.y) return asked;
    const double scale = std::min(static_cast<double>(room.x) / asked.x, static_cast<double>(room.y) / asked.y);
    const glm::ivec2 fitted = glm::max(glm::ivec2(glm::dvec2(asked) * scale), 1);
    Log::Warning("A window of {}x{} does not fit the display; it opens at {}x{}", asked.x, asked.y, fitted.x, fitted.y);
    return fitted;
}

/// Keeps the graphics driver loaded until the program ends. Unloaded with the window, the blocks it still holds would
/// read to the leak check as lost in a library it can no longer name.
void PinGraphicsDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            if (std::string_view(library->dlpi_name).ends_with("_dri.so")) {
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

/// A software renderer takes the memory for a frame's triangles and frees it at the end of the frame. Given back to the
/// system each time, it has to be mapped and cleared page by page anew in the next frame, a tenth of its time to
/// hand a frame over; kept at hand, it is used again as it is.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TOP_PAD, kHeapSlack);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    SetHints(options.Offscreen);
    std::unique_ptr<Window> window(new Window);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackToNoDisplay()) {
        Log::Error("There is no display to open a window on.");
        return nullptr;
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    const glm::ivec2 size = FittedSize(options);
    window->_window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_window) {
        Log::Error("The game could not make a window of {}x{}: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) {
        Log::Error("The game needs a graphics driver with OpenGL ES 3: {}", SDL_GetError());
        return nullptr;
    }
    PinGraphicsDriver();
    KeepFreedMemory();
    SDL_SetWindowMinimumSize(window->_window, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    GpuObject::SetDevicePresent(true);
    return window;
}

Window::~Window() {
    GpuObject::SetDevicePresent(false);
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

void Window::PumpEvents() {
    SDL_PumpEvents();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    if (width > 0 && height > 0 && glm::ivec2(width, height) != Screen::WindowSize())
        Screen::SetWindowSize(width, height);
    if (Keyboard::WantsText() != static_cast<bool>(SDL_IsTextInputActive())) {
        Keyboard::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Runtime::RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Keyboard::Type(event.text.text);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_MOUSEWHEEL: return Touchscreen::TurnWheel(_mouse, Vec2(event.wheel.x, event.wheel.y));
        case SDL_MOUSEMOTION:
            _mouse = ToScreen(event.motion.x, event.motion.y);
            if (event.motion.state & SDL_BUTTON_LMASK) Touchscreen::Move(kMouseFinger, _mouse);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            _mouse = ToScreen(event.button.x, event.button.y);
            return (event.button.state == SDL_PRESSED ? Touchscreen::Press : Touchscreen::Release)(kMouseFinger,
                                                                                                   _mouse);
    }
}

void Window::HandleWindowEvent(int event) {
    if (event == SDL_WINDOWEVENT_FOCUS_GAINED) Runtime::NotifyFocus(true);
    if (event == SDL_WINDOWEVENT_FOCUS_LOST) Runtime::NotifyFocus(false);
    const bool minimised = SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
    if (minimised != std::exchange(_minimised, minimised)) Runtime::NotifyPause(minimised);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return Vec2(x, size.y - y) / Vec2(glm::max(size, 1)) * Screen::Size();
}

void Window::Present() {
    Graphics::Present();
    SDL_GL_SwapWindow(_window);
}

}  // namespace platform
