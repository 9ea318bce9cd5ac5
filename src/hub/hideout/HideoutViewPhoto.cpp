/*
 * Photographs the room: asks for access to the camera roll, sets the scene under a flash, waits a
 * moment, saves the picture and puts the scene back. `_takingPhoto` is raised by the button and
 * cleared in EndPhoto, through which both success and failure pass, so one photo runs at a time
 * and ends once.
 */
#include "app/view/ErrorPopup.h"
#include "hub/carousel/CharacterHubAnimator.h"
#include "hub/hideout/HideoutCameraController.h"
#include "hub/hideout/HideoutFraming.h"
#include "hub/hideout/HideoutView.h"
#include "hub/hideout/PhotobombCharacterOverlay.h"
#include "localisation/Strings.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "services/device/NativeUtils.h"
#include "services/device/ScreenshotManager.h"
#include "services/save/ReviewService.h"

class ScreenshotTakenPopup;

namespace {

/// Long enough for the hero to begin a pose.
constexpr float kShutterDelay = 0.2f;
constexpr float kFlashFadeSeconds = 0.5f;

/// Under the flash, the room camera turns from the screen's framing to the photo's, and back.
void FrameForPhoto(HideoutCameraController& controller, bool photo) {
    if (const Ref<HideoutFraming> framing = controller.Camera->Get<HideoutFraming>()) framing->Photo = photo;
}

}  // namespace

void HideoutView::HandleCameraPressed() {
    if (std::exchange(_takingPhoto, true)) return;
    DisableInputOnAllButtons();
    Services::NativeUtils()->HasCameraRollAccessAndRequest({this, &HideoutView::TakeScreenshot},
                                                           {this, &HideoutView::FailedToTakeScreenshot});
}

void HideoutView::TakeScreenshot() {
    // The player may go back while the question about access is open, so leaving is checked here
    // and again after the delay.
    if (_leaving) return;
    Services::ReviewService()->PauseReviewCheck();
    // The delay starts first, but the scene below is set in this same call and so is in place when
    // the shutter goes.
    Run(DelayedTakeScreenshot());
    if (_characterHubAnimator) _characterHubAnimator->PlayRandomAnimation();
    if (_photobombCharacterOverlay) _photobombCharacterOverlay->Show();
    // The buttons work again while the last flash still fades. Left running, that fade would dim
    // the new flash and switch it off when it completed.
    Tween::KillAll(CameraFlash);
    CameraFlash->GetNode().SetActive(true);
    CameraFlash->Alpha = 1;
    FrameForPhoto(*CameraController, true);
}

Routine HideoutView::DelayedTakeScreenshot() {
    co_await Seconds(kShutterDelay);
    if (_leaving) co_return;
    Services::ScreenshotManager()->TakePhotoAndSaveToCameraRoll({this, &HideoutView::ScreenshotTaken},
                                                                {this, &HideoutView::FailedToTakeScreenshot});
}

void HideoutView::ScreenshotTaken() {
    Log::Info("Screenshot taken");
    if (EndPhoto()) RequestPopup<ScreenshotTakenPopup>();
}

void HideoutView::FailedToTakeScreenshot() {
    if (EndPhoto()) RequestPopup<ErrorPopup>(ErrorPopupVO{Strings::screenshot_error_message});
}

bool HideoutView::EndPhoto() {
    // A second result for the same photo finds the flag down, changes nothing and opens no popup.
    if (!std::exchange(_takingPhoto, false)) return false;
    FrameForPhoto(*CameraController, false);
    Tween::Fade(CameraFlash, 0, kFlashFadeSeconds).Eased(Ease::InOutQuad).OnComplete(this, [this] {
        CameraFlash->GetNode().SetActive(false);
    });
    if (_photobombCharacterOverlay) _photobombCharacterOverlay->Hide();
    EnableInputOnAllButtons();
    Services::ReviewService()->ResumeReviewCheck();
    return true;
}
