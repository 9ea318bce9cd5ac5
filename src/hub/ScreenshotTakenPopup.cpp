/*
 * Puts the screenshot manager's captured image into the popup's picture, sizes the picture to its
 * parent and wires the close button, all at the moment when the popup starts to show.
 */
#include "hub/ScreenshotTakenPopup.h"

#include "app/startup/Services.h"
#include "platform/ui/RawImage.h"
#include "services/content/ImageExtension.h"
#include "services/device/ScreenshotManager.h"
#include "ui/BrackenUIButton.h"

void ScreenshotTakenPopup::OnShowStart(const Payload& payload) {
    BasePopup::OnShowStart(payload);
    const Ref<RawImage> photo = Find<RawImage>("UICanvas/SafeArea/Panel/SavedImage");
    photo->Texture = Services::ScreenshotManager()->CapturedImage();
    ImageExtension::SizeToParent(photo, 0);
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &ScreenshotTakenPopup::Close);
}
