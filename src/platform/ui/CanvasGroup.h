#pragma once

#include "platform/ui/Widget.h"

namespace platform {

/// Fades its node and all below it, and can switch their input off. At alpha 0 they still take the pointer.
class CanvasGroup final : public Widget {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    PLATFORM_COMPONENT(CanvasGroup, Widget, (Alpha, Interactable, BlocksRaycasts))
};

}  // namespace platform
