/*
 * Looks for the camera by tag on creation, and again when a view opens while the canvas has none.
 * When a view unloads, the camera is dropped, the canvas disabled and its alpha set to 0.
 */
#include "ui/fitting/AttachCameraToCanvas.h"

#include "app/startup/Services.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Brackenloft::UI {

void AttachCameraToCanvas::OnCreate() {
    AttachCamera();
    if (!Services::View()) return;
    Services::View()->OnViewOpened.Add(this, &AttachCameraToCanvas::OnViewOpened);
    Services::View()->OnViewUnloaded.Add(this, &AttachCameraToCanvas::OnViewUnloaded);
}

void AttachCameraToCanvas::AttachCamera() {
    if (const Ref<Node> tagged = Scenes::FindWithTag(CameraTag)) {
        Get<Canvas>()->SetWorldCamera(tagged->Get<Camera>());
        Get<Canvas>()->SetEnabled(true);
    }
    // Adding the group if it is missing lets OnViewUnloaded use it without a test.
    GetNode().GetOrAdd<CanvasGroup>()->Alpha = 1;
}

void AttachCameraToCanvas::OnViewOpened(BaseView&) {
    if (!Get<Canvas>()->WorldCamera()) AttachCamera();
}

void AttachCameraToCanvas::OnViewUnloaded(BaseView&) {
    Get<Canvas>()->SetWorldCamera(nullptr);
    Get<Canvas>()->SetEnabled(false);
    Get<CanvasGroup>()->Alpha = 0;
}

}  // namespace Brackenloft::UI
