/*
 * Captures the main camera into _tex at screen size, plainly or with a material drawn over it, and
 * passes the picture to the gallery as a PNG. Both photo routes store their callbacks in
 * BeginPhoto and meet in SaveExisting, which reports through HandleSavedToCameraRoll. The two
 * routes that write JPEG files call nobody back.
 */
#include "services/device/ScreenshotManager.h"

#include "platform/device/Gallery.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

void ScreenshotManager::CreateTexture() {
    _tex = MakeAsset<Texture>(Screen::Width(), Screen::Height());
}

void ScreenshotManager::TakePhotoAndSaveToCameraRoll(Callback<> screenshotTaken, Callback<> failedToTakeScreenshot) {
    BeginPhoto(screenshotTaken, failedToTakeScreenshot);
    Run(TakePhoto());
}

void ScreenshotManager::TakePhotoAndSaveToCameraRoll(AssetPtr<Material> matToBlit, Callback<> screenshotTaken,
                                                     Callback<> failedToTakeScreenshot) {
    BeginPhoto(screenshotTaken, failedToTakeScreenshot);
    Run(TakePhotoAndBlit(std::move(matToBlit)));
}

// One pair of callbacks is held at a time, and it is set before the routine runs. The time set
// here starts the first logged interval.
void ScreenshotManager::BeginPhoto(Callback<> screenshotTaken, Callback<> failedToTakeScreenshot) {
    _debugTime = Time::RealNow();
    Log::Info(" *** Taking Screenshot ***");
    _screenshotTaken = std::move(screenshotTaken);
    _failedToTakeScreenshot = std::move(failedToTakeScreenshot);
}

bool ScreenshotManager::CaptureMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    // DestroyTexture may have dropped the one made by Setup.
    if (!_tex) CreateTexture();
    _tex->SetPixels(Graphics::Capture(*camera, Screen::Width(), Screen::Height()));
    return true;
}

Routine ScreenshotManager::TakePhoto() {
    co_await EndOfFrame();
    co_await SaveExisting(CaptureMainCamera());
}

Routine ScreenshotManager::TakePhotoAndBlit(AssetPtr<Material> material) {
    const AssetPtr<RenderTexture> target = MakeAsset<RenderTexture>(Screen::Width(), Screen::Height());
    co_await EndOfFrame();
    // A missing camera still goes through SaveExisting, so that the failure callback runs.
    if (!Camera::Main()) co_return co_await SaveExisting(false);
    Graphics::DrawCamera(*Camera::Main(), *target);
    co_await NextFrame();
    LogScreenshotStep("Prepping Target");
    Graphics::DrawOver(*target, *material);
    co_await NextFrame();
    LogScreenshotStep("Blitting With Material");
    // A new texture replaces _tex, so this route also works after DestroyTexture.
    _tex = MakeAsset<Texture>(target->ReadPixels());
    co_await NextFrame();
    LogScreenshotStep("Reading Pixels");
    co_await SaveExisting(true);
}

Routine ScreenshotManager::SaveExisting(bool captured) {
    // _tex is tested because DestroyTexture may run in the frame between the read-back and this
    // call.
    const bool saved = captured && _tex && Gallery::Save(_tex->ReadPixels().EncodePng());
    co_await NextFrame();
    co_await NextFrame();
    LogScreenshotStep("Image Saved");
    HandleSavedToCameraRoll(saved ? "true" : "false");
}

void ScreenshotManager::HandleSavedToCameraRoll(std::string_view completed) {
    // Any text but "true" counts as a failure.
    completed == "true" ? _screenshotTaken() : _failedToTakeScreenshot();
}

void ScreenshotManager::TakeApplicationScreenshotAndSaveToCameraRoll() {
    Run(TakeApplicationScreenshot());
}

Routine ScreenshotManager::TakeApplicationScreenshot() {
    co_await EndOfFrame();
    if (!CaptureMainCamera()) co_return;
    Files::Write(Files::DataFolder() / fmt::format("{}X{}.jpg", Screen::Width(), Screen::Height()),
                 _tex->ReadPixels().EncodeJpeg());
}

void ScreenshotManager::TakeScreenshotWithName(std::string name) {
    Run(TakeNamedScreenshot(std::move(name)));
}

Routine ScreenshotManager::TakeNamedScreenshot(std::string name) {
    co_await EndOfFrame();
    // This takes the screen, not the main camera's view; "hero" gives "_hero.jpg".
    Files::Write(Files::DataFolder() / ("_" + name + ".jpg"), Graphics::CaptureScreen().EncodeJpeg());
}

void ScreenshotManager::LogScreenshotStep(std::string_view s) {
    // The exchange returns the old time while storing the new one, so a step at 10.5 after one at
    // 10.0 logs 0.5.
    const double previous = std::exchange(_debugTime, Time::RealNow());
    Log::Info("{} --> {}", _debugTime - previous, s);
}
