/*
 * Raises a flag a frame before capturing the screen, writes the capture as a PNG named by local
 * time, and lowers the flag two frames later.
 */
#include "services/device/RuntimePromoScreenshot.h"

#include "app/util/StringExtension.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"

Routine RuntimePromoScreenshot::TakeShots(int size) {
    _takingScreenshot = true;
    // Code that polls TakingScreenshot gets a frame to react.
    co_await NextFrame();
    const Path folder = Files::ProgramFolder() / ("Screenshots_" + StringExtension::Replace(Device::kProductName, " ", ""));
    const std::string name = Calendar::FormatLocal(Calendar::Now(), "%m-%d-%y_%I-%M-%S") + ".png";
    Files::Write(folder / name, Graphics::CaptureScreen(size).EncodePng());
    co_await NextFrame();
    co_await NextFrame();
    _takingScreenshot = false;
}
