#include "hub/hideout/HideoutFraming.h"

#include "platform/render/Camera.h"

namespace {

/// However tall the interface at the foot, the room keeps this share of the screen's height.
constexpr float kLeastShare = 0.3f;

}  // namespace

void HideoutFraming::LateUpdate() {
    const Ref<Camera> camera = Get<Camera>();
    if (!camera || !UICamera || !Above) return;
    if (Photo) {
        camera->FieldOfView = PhotoFieldOfView;
        camera->LensShift = {0, 0};
        return;
    }
    // The slopes from the camera to the two points, as its own view sees them, up being positive.
    const auto slope = [&](Vec3 point) {
        const Vec3 local = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
        return local.y / local.z;
    };
    const float bottom = std::min(UICamera->WorldToViewportPoint(Above->Position()).y, 1 - kLeastShare);
    const float top = slope(Top);
    const float tanHalf = (top - slope(Bottom)) / (1 - bottom) / 2;
    camera->FieldOfView = glm::degrees(2 * std::atan(tanHalf));
    camera->LensShift = {0, 0.5f - top / tanHalf / 2};
}
