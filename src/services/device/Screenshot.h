#pragma once

#include "app/startup/AbstractService.h"

namespace Brackenloft {

/// An older capture service, which start-up does not create. It encodes its captures and keeps none.
class Screenshot : public AbstractService {
public:
    static constexpr int TOTAL_SLOTS = 3;

    void Setup() override { _slots = 0; }

    /// 1, 2, 3, 0, 1...
    int GetNextSlot() { return _slots = (_slots + 1) % (TOTAL_SLOTS + 1); }
    void TakeScreenshot(bool showUI);
    void TakeReadPixelsScreenShot() { Run(CaptureScreen()); }
    void TakeRenderTextureScreenshot() { Run(CaptureCamera()); }

private:
    static Routine CaptureScreen();
    static Routine CaptureCamera();

    int _slots = 0;

    PLATFORM_COMPONENT(Screenshot, AbstractService, ())
};

}  // namespace Brackenloft
