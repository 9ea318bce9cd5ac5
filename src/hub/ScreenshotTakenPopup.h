#pragma once

#include "app/view/BasePopup.h"

/// Shows the photo that was just taken in the hideout.
class ScreenshotTakenPopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;

    PLATFORM_COMPONENT(ScreenshotTakenPopup, BasePopup, ())
};
