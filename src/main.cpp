#include "app/Game.h"
#include "boot/Boot.h"
#include "platform/audio/AudioOutput.h"
#include "platform/content/Catalogue.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/Window.h"

// The one argument, if there is one, is a link such as dovorave://targetScene=ShopView.
int main(int argc, char** argv) {
    Application::CatchEndingSignals();
    // Declared first, so that the graphics device outlives everything that was drawn with it.
    std::unique_ptr<Window> window;
    const Runtime runtime({.LaunchAddress = argc > 1 ? argv[1] : "", .Interactive = true});

    // The sound device opens, and the content catalogue is read, on threads of their own while the window opens.
    AudioOutput::Get();
    Catalogue::ReadSoon();
    const DeviceSettings& settings = DeviceSettings::Get();
    window = Window::Open({Device::kProductName, settings.WindowWidth, settings.WindowHeight});
    if (!window || !Boot()) return EXIT_FAILURE;
    return Application::Run(*window);
}
