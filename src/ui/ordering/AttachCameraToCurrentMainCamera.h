#pragma once

#include "app/view/ViewManager.h"
#include "platform/render/Camera.h"

/// Keeps a screen's own camera stacked on the cameras of whichever view is open.
class AttachCameraToCurrentMainCamera : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

private:
    /// The other base cameras whose stacks lack this one.
    std::vector<Ref<Camera>> CamerasToAttachTo() const;
    void Attach();
    void HandleViewUnloaded(BaseView& view);

    Ref<Camera> _camera;
    CameraRenderType _renderType = CameraRenderType::Overlay;
    std::vector<Ref<Camera>> _camerasAttachedTo;

    PLATFORM_COMPONENT(AttachCameraToCurrentMainCamera, Component, ())
};
