#pragma once

#include "platform/core/Math.h"

namespace platform {

/// The screen in logical pixels: always 1080 high, as wide as the window's shape makes it, origin bottom left.
class Screen {
public:
    static constexpr int kHeight = 1080;

    static int Width();
    static int Height() { return kHeight; }
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static float Aspect() { return static_cast<float>(Width()) / kHeight; }

    /// The part that no notch covers: all of it, unless one was set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);

    /// The window's size in real pixels; 1280 by 720 until it is set.
    static glm::ivec2 WindowSize();
    static void SetWindowSize(int width, int height);
};

}  // namespace platform
