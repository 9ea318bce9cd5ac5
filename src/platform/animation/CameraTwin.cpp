#include "platform/animation/CameraTwin.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/render/Camera.h"

namespace platform {

void CameraTwin::Show(Node& node, const CameraBrain::Shot& shot) {
    node.SetPosition(shot.Position);
    node.SetRotation(shot.Rotation);
    if (const Ref<Camera> camera = node.Get<Camera>()) camera->FieldOfView = shot.FieldOfView;
}

void CameraTwin::OnEnable() {
    AnimationSystem::Join(AnimationSystem::Get().Twins, this);
}

void CameraTwin::OnDisable() {
    AnimationSystem::Leave(AnimationSystem::Get().Twins, this);
}

}  // namespace platform
