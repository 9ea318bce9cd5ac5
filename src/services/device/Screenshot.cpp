/*
 * Waits for the end of the frame, then encodes either the whole screen or the main camera's view.
 */
#include "services/device/Screenshot.h"

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"

void Screenshot::TakeScreenshot(bool showUI) {
    showUI ? TakeReadPixelsScreenShot() : TakeRenderTextureScreenshot();
}

Routine Screenshot::CaptureScreen() {
    co_await EndOfFrame();
    Graphics::CaptureScreen().EncodePng();
}

Routine Screenshot::CaptureCamera() {
    co_await EndOfFrame();
    // A 1920 by 1080 screen gives 960 by 540; without a main camera nothing is captured.
    if (const Ref<Camera> camera = Camera::Main())
        Graphics::Capture(*camera, Screen::Width() / 2, Screen::Height() / 2).EncodePng();
}
