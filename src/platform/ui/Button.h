#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

/// A control that reports clicks.
class Button : public Selectable {
public:
    Event<> Clicked;

    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) Clicked.Raise();
    }

    PLATFORM_COMPONENT(Button, Selectable, ())
};

}  // namespace platform
