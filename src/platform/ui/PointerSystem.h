#pragma once

#include "platform/core/Runtime.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Graphic;
struct Touch;

/// Hands each frame's touches to the UI under them, before any component's update.
class PointerSystem final : public System {
public:
    static PointerSystem& Get() { return Runtime::Get<PointerSystem>(); }
    PointerSystem();

    /// Whether that touch lies on a graphic in this frame.
    bool IsOverUI(int touchId) const;
    /// Nothing if that touch is not on the screen.
    std::optional<PointerEvent> FindPointer(int touchId) const;
    /// The topmost graphic of all canvases that takes the pointer at a screen point.
    static Ref<Graphic> GraphicAt(Vec2 point);

private:
    struct Pointer {
        PointerEvent Data;
        Ref<Node> Hovered, Pressed, Dragged;
        bool Ended = false;
    };

    void Step();
    void Follow(const Touch& touch);
    static void Hover(Pointer& pointer, Ref<Node> target);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer);

    std::vector<Pointer> _pointers;
};

}  // namespace platform
