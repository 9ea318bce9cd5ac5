#pragma once

#include "app/Game.h"

/// Turns the movement of fingers, or of the mouse, into at most one direction per gesture.
class RunningCharacterInput final : public Component {
public:
    enum class InputDirection { None, Up, Down, Left, Right };
    BOOST_DESCRIBE_NESTED_ENUM(InputDirection, None, Up, Down, Left, Right)

    using CharacterInputEvent = Event<InputDirection>;

    /// The up sector in degrees, both ends excluded; the down sector mirrors it.
    static constexpr int MIN_SWIPE_ANGLE = 60;
    static constexpr int MAX_SWIPE_ANGLE = 150;
    /// The pixels that a swipe must exceed within one frame.
    static constexpr float MIN_DIST = 40;

    CharacterInputEvent EventMovementTriggered;
    /// Of the last swipe: degrees from the right towards up, and -1 or 1 for leftwards or not.
    float LastInputAngle = 0;
    int XDir = 1;

    void UpdateLoop();
    bool ValidateInput(Vec2 previous, Vec2 current);
    void ResetStartPoisition();

private:
    std::map<int, Vec2> _touchStartPosition;
    int64_t _lastFrameRead = 0;
    bool _usedInput = false;

    PLATFORM_COMPONENT(RunningCharacterInput, Component, ())
};
