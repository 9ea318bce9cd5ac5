#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger in one frame, in logical pixels.
struct Touch {
    /// Never used again for a later touch.
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 StartPosition;
    /// The movement since the last frame.
    Vec2 Delta;
    /// It has just ended, soon and close to where it began.
    bool IsTap = false;
};

/// The fingers on the screen; the mouse is one of them. However short a touch is, it is seen to begin in one frame and
/// to end in a later one.
class Touchscreen {
public:
    /// In the order they began. A touch is still listed in the frame in which it ends.
    static const std::vector<Touch>& Touches();

    /// Without multi-touch, a finger that comes down beside another is ignored until it lifts.
    static void SetMultiTouch(bool enabled);

    /// This frame's turn of the mouse wheel, in notches, and where the mouse was.
    static Vec2 WheelDelta();
    static Vec2 WheelPosition();

    // What the window reports. It takes effect from the next frame; `finger` is any number that tells fingers apart.

    static void Press(int64_t finger, Vec2 position);
    static void Move(int64_t finger, Vec2 position);
    static void Release(int64_t finger, Vec2 position);
    static void TurnWheel(Vec2 position, Vec2 notches);
};

}  // namespace platform
