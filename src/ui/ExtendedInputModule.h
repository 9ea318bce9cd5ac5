#pragma once

#include "app/Game.h"
#include "platform/ui/PointerEvent.h"

namespace Brackenloft::UI {

/// What the UI knows of each finger, for code that follows a finger itself.
class ExtendedInputModule : public Component {
public:
    /// As the UI saw that finger this frame; fresh data, with nothing under it, for a finger that is not down.
    static PointerEvent GetInputData(int pointerID);

    PLATFORM_COMPONENT(ExtendedInputModule, Component, ())
};

}  // namespace Brackenloft::UI
