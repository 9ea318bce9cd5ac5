/*
 * Derives the logical screen size from the shape of the window, whose size is kept with the
 * runtime.
 */
#include "platform/core/Screen.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct ScreenState : System {
    glm::ivec2 Window{1280, 720};
    std::optional<Rect> SafeArea;
};

ScreenState& State() {
    return Runtime::Get<ScreenState>();
}

}  // namespace

int Screen::Width() {
    const Vec2 window = State().Window;
    // A 1280 by 720 window gives 1080 * 1280 / 720 = 1920.
    return std::max(1, RoundToInt(kHeight * window.x / window.y));
}

Rect Screen::SafeArea() {
    return State().SafeArea.value_or(Rect::FromCorners({}, Size()));
}

void Screen::SetSafeArea(Rect area) {
    State().SafeArea = area;
}

glm::ivec2 Screen::WindowSize() {
    return State().Window;
}

void Screen::SetWindowSize(int width, int height) {
    // At least 1, so that `Width` never divides by zero.
    State().Window = {std::max(1, width), std::max(1, height)};
}

}  // namespace platform
