#pragma once

#include "app/Game.h"

namespace platform {
class CanvasScaler;
}

namespace Brackenloft::UI {

/// Sets the canvas scaler on its node for the screen's shape: 675 by 506 units at 4:3, 823 by 463 at 16:9.
class BKCanvasResizer : public Component {
public:
    /// Leaves the scaler's own reference resolution.
    bool OverrideReferenceResolution = false;
    bool UsesTK2D = false;
    bool ScaleToUltrawide = false;
    bool UsesSmallerUISizes = false;

    void OnCreate() override { Update(); }
    void Update() override;

private:
    Vec2 LandscapeReference() const;
    Vec2 PortraitReference() const;

    PLATFORM_COMPONENT(BKCanvasResizer, Component,
                       (OverrideReferenceResolution, UsesTK2D, ScaleToUltrawide, UsesSmallerUISizes))
};

}  // namespace Brackenloft::UI
