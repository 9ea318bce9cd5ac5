#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace platform {

class VirtualCamera;

/// How the brain gets from one virtual camera to another, by their nodes' names; an empty name stands for any.
struct CameraBlend {
    std::string From;
    std::string To;
    /// 0 cuts.
    float Seconds = 0.5f;
    Ease Style = Ease::InOutSine;
    /// A point in the world that it swings round, keeping it in view, instead of going straight.
    std::optional<Vec3> Around;

    PLATFORM_RECORD(CameraBlend, (From, To, Seconds, Style, Around))
};

/// Gives the camera on its node the pose and lens of the leading virtual camera, and blends when another takes over.
class CameraBrain final : public Component {
public:
    /// Where a camera is and what it sees.
    struct Shot {
        Vec3 Position;
        Quat Rotation;
        float FieldOfView = 60;
    };

    CameraBlend DefaultBlend;
    /// The first that fits is used.
    std::vector<CameraBlend> CustomBlends;

    /// Shown alone, or as part of a blend.
    bool IsLive(const Ref<VirtualCamera>& camera) const;
    const Shot& CurrentShot() const { return _shot; }

    /// For the platform: a frame's step.
    void Advance(Ref<VirtualCamera> leader);

private:
    void OnEnable() override;
    void OnDisable() override;
    void BeginBlend(Ref<VirtualCamera> to);

    Ref<VirtualCamera> _current;
    /// The camera being left. It is followed while it lasts, unless it was itself still being blended to.
    Ref<VirtualCamera> _previous;
    bool _followPrevious = false;
    Shot _from;
    Shot _shot;
    CameraBlend _blend{.Seconds = 0};
    float _blendTime = 0;

    PLATFORM_COMPONENT(CameraBrain, Component, (DefaultBlend, CustomBlends))
};

}  // namespace platform
