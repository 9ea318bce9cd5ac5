#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The device's back key, and text entry.
class Keyboard {
public:
    static constexpr char kBackspace = '\b';
    static constexpr char kEnter = '\n';

    /// True throughout the frame in which the back (escape) key went down.
    static bool BackPressed();
    /// What was typed for this frame, in UTF-8, with `kBackspace` and `kEnter` in their places.
    static const std::string& Typed();

    /// Whether a text field is being edited, so that the window should offer a way to type.
    static bool WantsText();
    static void SetWantsText(bool wanted);

    // What the window reports. It takes effect from the next frame.

    static void PressBack();
    static void Type(std::string_view text);
};

}  // namespace platform
