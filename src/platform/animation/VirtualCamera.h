#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// A way to frame the scene, which the `CameraBrain` shows while no other active one has a higher priority. Its pose is
/// its node's; without targets it stays where it is, or where a clip puts it.
class VirtualCamera final : public Component {
public:
    /// Vertical, in degrees.
    float FieldOfView = 60;

    /// It keeps `Distance` behind this node plus `TrackedOffset`, along the direction it was authored to face.
    Ref<Node> Follow;
    Vec3 TrackedOffset;
    float Distance = 10;
    /// The share of the target's position that it goes along with, by axis.
    Vec3 FollowShare{1, 1, 1};
    /// Seconds in which it closes about two thirds of a gap, by axis.
    Vec3 Damping;

    /// It turns from its authored direction towards this node plus `AimOffset`, by the share `Aim`.
    Ref<Node> LookAt;
    Vec3 AimOffset;
    float Aim = 1;

    int Priority() const { return _priority; }
    /// Of equal priorities, the one that was changed or enabled last wins.
    void SetPriority(int priority);

    /// For the platform: a frame's step.
    void Advance();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    int _priority = 0;
    Quat _heading;
    /// It has followed something before, so there is a gap to close rather than a place to take.
    bool _placed = false;

    PLATFORM_COMPONENT(VirtualCamera, Component,
                       (("Priority", _priority), FieldOfView, Follow, TrackedOffset, Distance, FollowShare, Damping,
                        LookAt, AimOffset, Aim))
};

}  // namespace platform
