#include "ui/ordering/AttachCameraToCurrentMainCamera.h"

#include "app/startup/Services.h"

void AttachCameraToCurrentMainCamera::OnCreate() {
    _camera = Get<Camera>();
    _renderType = _camera->RenderType;
    Attach();
    if (!Services::View()) return;
    Services::View()->OnViewOpened.Add(this, [this](BaseView&) { Attach(); });
    Services::View()->OnViewUnloaded.Add(this, &AttachCameraToCurrentMainCamera::HandleViewUnloaded);
}

std::vector<Ref<Camera>> AttachCameraToCurrentMainCamera::CamerasToAttachTo() const {
    std::vector<Ref<Camera>> cameras = Scenes::FindAll<Camera>();
    std::erase_if(cameras, [this](const Ref<Camera>& camera) {
        // A camera that keeps the picture is no view's: it belongs to a wipe, or to a screen like this one.
        return camera->RenderType != CameraRenderType::Base || camera == _camera ||
               camera->Background == CameraBackground::Keep || std::ranges::count(camera->Stack, _camera) > 0;
    });
    return cameras;
}

void AttachCameraToCurrentMainCamera::Attach() {
    std::erase(_camerasAttachedTo, nullptr);
    for (const Ref<Camera>& camera : CamerasToAttachTo()) {
        _camerasAttachedTo.push_back(camera);
        camera->Stack.push_back(_camera);
    }
    _camera->RenderType = _renderType;
}

void AttachCameraToCurrentMainCamera::HandleViewUnloaded(BaseView&) {
    if (!CamerasToAttachTo().empty()) return;
    // It draws alone until the next view opens, and must not wipe out the others that do the same.
    _camera->RenderType = CameraRenderType::Base;
    _camera->Background = CameraBackground::Keep;
}

void AttachCameraToCurrentMainCamera::OnDestroy() {
    for (const Ref<Camera>& camera : _camerasAttachedTo) {
        if (camera) std::erase(camera->Stack, _camera);
    }
}
