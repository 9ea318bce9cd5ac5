/*
 * Buffers the back key and typed text between frames: PressBack and Type fill the Next fields, and
 * Step moves them in the input phase into the fields that the getters read, which then hold still
 * until the following Step.
 */
#include "platform/input/Keyboard.h"

#include <utility>

#include "platform/core/Runtime.h"

namespace platform {

namespace {

/// Hands what the window reported to the next frame.
class KeyboardSystem : public System {
public:
    KeyboardSystem() { Runtime::On(Phase::Input, {this, &KeyboardSystem::Step}); }

    bool Back = false, NextBack = false;
    std::string Typed, NextTyped;
    bool WantsText = false;

private:
    void Step() {
        // The exchange also empties the buffer, so one press counts for one frame only.
        Back = std::exchange(NextBack, false);
        Typed = std::exchange(NextTyped, {});
    }
};

KeyboardSystem& State() {
    return Runtime::Get<KeyboardSystem>();
}

}  // namespace

bool Keyboard::BackPressed() {
    return State().Back;
}

const std::string& Keyboard::Typed() {
    return State().Typed;
}

bool Keyboard::WantsText() {
    return State().WantsText;
}

void Keyboard::SetWantsText(bool wanted) {
    State().WantsText = wanted;
}

void Keyboard::PressBack() {
    State().NextBack = true;
}

void Keyboard::Type(std::string_view text) {
    State().NextTyped += text;
}

}  // namespace platform
