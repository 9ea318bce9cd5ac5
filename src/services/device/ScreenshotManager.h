#pragma once

#include "app/startup/AbstractService.h"

namespace platform {
class Material;
class Texture;
}  // namespace platform

namespace Brackenloft {

/// Takes the hideout's photo through the main camera and saves it to the gallery.
class ScreenshotManager : public AbstractService {
public:
    static constexpr std::array Symbols = {"USES_SCREENSHOT"};

    void Setup() override { CreateTexture(); }

    void CreateTexture();
    void DestroyTexture() { _tex = nullptr; }
    const AssetPtr<Texture>& CapturedImage() const { return _tex; }

    void TakePhotoAndSaveToCameraRoll(Callback<> screenshotTaken, Callback<> failedToTakeScreenshot);
    /// Draws a material over the picture first.
    void TakePhotoAndSaveToCameraRoll(AssetPtr<Material> matToBlit, Callback<> screenshotTaken, Callback<> failedToTakeScreenshot);
    void HandleSavedToCameraRoll(std::string_view completed);

    // These two write a JPEG file into the data folder.
    void TakeApplicationScreenshotAndSaveToCameraRoll();
    void TakeScreenshotWithName(std::string name);

    void LogScreenshotStep(std::string_view s);

private:
    void BeginPhoto(Callback<> screenshotTaken, Callback<> failedToTakeScreenshot);
    bool CaptureMainCamera();
    Routine TakePhoto();
    Routine TakePhotoAndBlit(AssetPtr<Material> material);
    Routine SaveExisting(bool captured);
    Routine TakeApplicationScreenshot();
    Routine TakeNamedScreenshot(std::string name);

    AssetPtr<Texture> _tex;
    Callback<> _screenshotTaken;
    Callback<> _failedToTakeScreenshot;
    double _debugTime = 0;

    PLATFORM_COMPONENT(ScreenshotManager, AbstractService, ())
};

}  // namespace Brackenloft
