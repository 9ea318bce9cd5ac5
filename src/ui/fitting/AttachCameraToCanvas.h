#pragma once

#include "app/view/ViewManager.h"

namespace Brackenloft::UI {

/// Lets a canvas that outlives views borrow each view's camera, and hides it in between.
class AttachCameraToCanvas : public Component {
public:
    std::string CameraTag = "UICamera";

    void OnCreate() override;
    void AttachCamera();
    void OnViewOpened(BaseView& view);
    void OnViewUnloaded(BaseView& view);

    PLATFORM_COMPONENT(AttachCameraToCanvas, Component, (CameraTag))
};

}  // namespace Brackenloft::UI
