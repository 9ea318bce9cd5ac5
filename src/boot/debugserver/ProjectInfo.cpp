/*
 * Gathers facts about the app, the screen, the device and the language into one record of display
 * text.
 */
#include "boot/debugserver/ProjectInfo.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"

namespace Brackenloft::DebugServer {

// Reads everything afresh at each call, so a changed window size or language shows in the next
// answer. Numbers are stored with their units, a width of 1920 as "1920px". The CMS service must
// exist by then, and the fields must be named in the order of their declaration to compile.
ProjectInfo ProjectInfo::Now() {
    return {.Title = Device::kProductName,
            .Version = Device::AppVersion(),
            .BuildNumber = "0",
            .ScreenWidth = fmt::format("{}px", Screen::Width()),
            .ScreenHeight = fmt::format("{}px", Screen::Height()),
            .DPI = fmt::format("{}dpi", Device::Dpi()),
            .graphicsMemory = fmt::format("VRAM: {}MB", Device::GraphicsMemoryMB()),
            .maxTextureSize = fmt::format("{}px", Graphics::MaxTextureSize()),
            .systemMemorySize = fmt::format("RAM: {}MB", Device::SystemMemoryMB()),
            .currentLanguage = Services::CMS()->GetCurrentLanguage(),
            .deviceLanguage = Services::CMS()->GetDeviceLanguage()};
}

}  // namespace Brackenloft::DebugServer
