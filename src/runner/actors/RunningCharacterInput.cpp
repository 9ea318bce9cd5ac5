/*
 * Compares each finger's position with that of the previous frame and turns a fast enough movement
 * into one of four directions. UpdateLoop is meant to run every frame; after a gap it starts again
 * from the current positions. One `_usedInput` flag, shared by all fingers, blocks further swipes
 * until a movement of at most one pixel clears it.
 */
#include "runner/actors/RunningCharacterInput.h"

#include "platform/input/Touchscreen.h"

namespace {

/// A finger that moves no further in a frame has stopped, and may swipe again.
constexpr float kRestingPixels = 1;
constexpr float kDegreesPerRadian = 57.2957763671875f;

}  // namespace

void RunningCharacterInput::UpdateLoop() {
    // What a finger did while nobody was watching is no swipe.
    if (std::exchange(_lastFrameRead, Time::Frame()) < Time::Frame() - 1) ResetStartPoisition();

    for (const Touch& touch : Touchscreen::Touches()) {
        if (!touch.IsTap && Screen::SafeArea().Contains(touch.Position)) {
            if (touch.Phase == TouchPhase::Began) _touchStartPosition[touch.Id] = touch.Position;
            if (const auto start = _touchStartPosition.find(touch.Id); start != _touchStartPosition.end()) {
                // The stored position moves along each frame, so the distance is that of one frame
                // and not of the whole gesture. A new touch yields 0, which also clears
                // `_usedInput`.
                ValidateInput(std::exchange(start->second, touch.Position), touch.Position);
            }
        }
        if (touch.Phase == TouchPhase::Ended) _touchStartPosition.erase(touch.Id);
    }
}

bool RunningCharacterInput::ValidateInput(Vec2 previous, Vec2 current) {
    const Vec2 moved = current - previous;
    const float distance = glm::length(moved);
    if (distance <= kRestingPixels) _usedInput = false;
    if (_usedInput || distance <= MIN_DIST) return false;

    XDir = moved.x < 0 ? -1 : 1;
    LastInputAngle = std::atan2(moved.y, moved.x) * kDegreesPerRadian;
    Log::Info("Last swipe angle {}", LastInputAngle);

    InputDirection direction = XDir < 0 ? InputDirection::Left : InputDirection::Right;
    // A movement of (10, 50) has an angle of about 79 and goes up; (50, 20), at about 22, goes
    // right. Leftwards the sector reaches further down: (-50, 50), at 135, still goes up.
    if (std::abs(LastInputAngle) > MIN_SWIPE_ANGLE && std::abs(LastInputAngle) < MAX_SWIPE_ANGLE) {
        direction = LastInputAngle > 0 ? InputDirection::Up : InputDirection::Down;
    }
    EventMovementTriggered.Raise(direction);
    _usedInput = true;
    return true;
}

void RunningCharacterInput::ResetStartPoisition() {
    for (const Touch& touch : Touchscreen::Touches()) {
        if (touch.Phase != TouchPhase::Ended) _touchStartPosition[touch.Id] = touch.Position;
    }
}
