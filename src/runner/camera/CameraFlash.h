#pragma once

#include "app/Game.h"
#include "platform/render/FullScreenPass.h"

/// Lightens the picture of the camera on its node by the global "_ScreenFlashAmount".
class CameraFlash final : public FullScreenPass {
private:
    void OnCreate() override;

    PLATFORM_COMPONENT(CameraFlash, FullScreenPass, ())
};
