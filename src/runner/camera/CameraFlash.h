#pragma once

#include "app/Game.h"
#include "platform/render/FullScreenPass.h"

/// Lights the picture of the camera on its node from the edges in, by the global "_ScreenFlashAmount", so that a
/// superpower starts in a burst of light that leaves the hero clear.
class CameraFlash final : public FullScreenPass {
private:
    void OnCreate() override;

    PLATFORM_COMPONENT(CameraFlash, FullScreenPass, ())
};
