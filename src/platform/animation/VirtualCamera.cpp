/*
 * Places the node from `Follow`, then turns it towards `LookAt` from the position just set. Both
 * steps start from the heading stored at creation, so the turns do not add up over frames.
 */
#include "platform/animation/VirtualCamera.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Time.h"

namespace platform {

void VirtualCamera::OnCreate() {
    _heading = GetNode().Rotation();
}

void VirtualCamera::OnEnable() {
    AnimationSystem::Join(AnimationSystem::Get().VirtualCameras, this);
}

void VirtualCamera::OnDisable() {
    AnimationSystem::Leave(AnimationSystem::Get().VirtualCameras, this);
}

void VirtualCamera::SetPriority(int priority) {
    const bool changed = std::exchange(_priority, priority) != priority;
    if (changed && ActiveAndEnabled()) OnEnable();
}

void VirtualCamera::Advance() {
    Node& node = GetNode();
    if (Follow) {
        const Vec3 wanted = Follow->Position() * FollowShare + TrackedOffset - _heading * kForward * Distance;
        Vec3 position = node.Position();
        for (int axis = 0; axis < 3; ++axis) {
            const bool damped = _placed && Damping[axis] > 0;
            // The factor is the share of the gap that remains: damping 0.5 and a 0.1 second frame
            // keep exp(-0.2), about 0.82. Undamped axes and the first placement use 0 and land at
            // once.
            position[axis] = Lerp(wanted[axis], position[axis], damped ? std::exp(-Time::Delta() / Damping[axis]) : 0);
        }
        node.SetPosition(position);
        _placed = true;
    }
    if (LookAt) node.SetRotation(glm::slerp(_heading, LookRotation(LookAt->Position() + AimOffset - node.Position()), Aim));
}

}  // namespace platform
