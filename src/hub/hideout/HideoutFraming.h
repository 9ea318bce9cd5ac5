#pragma once

#include "app/Game.h"

namespace platform {
class Camera;
}

/// Frames the hideout's room in the part of the screen that the item list and its tabs leave free, at any shape of
/// screen: it widens the room camera's view and slides its lens up, so that `Top` shows at the screen's top and
/// `Bottom` just above `Above`. The view keeps its tilt, and what lies under the list is the floor nearer the camera.
class HideoutFraming : public Component {
public:
    Ref<platform::Camera> UICamera;
    /// The interface's top edge over the foot of the screen.
    Ref<Node> Above;
    /// The highest and lowest points of the room that must show; only their height and depth count.
    Vec3 Top{0, 4.8f, 0};
    Vec3 Bottom{0, 0, -2};
    /// The photo has nothing over the room: while `Photo` is set, the camera looks straight with this view instead.
    float PhotoFieldOfView = 42;
    bool Photo = false;

    void LateUpdate() override;

    PLATFORM_COMPONENT(HideoutFraming, Component, (UICamera, Above, Top, Bottom, PhotoFieldOfView))
};
