#pragma once

#include "app/Game.h"

namespace platform {
class Camera;
}

/// Pins a picture of the sky just inside a camera's far plane.
class SkyBillboard final : public Component {
public:
    Ref<platform::Camera> Camera;

    void Update() override;

    PLATFORM_COMPONENT(SkyBillboard, Component, (Camera))
};
