#pragma once

#include "app/Game.h"

namespace Brackenloft::UI {

/// Keeps the size of the orthographic interface camera on its node right for the screen's shape.
class CameraAspectRatioMatcher : public Component {
public:
    static constexpr float REF_SIZE = 2.52f;
    static constexpr float PORTRAIT_REF_SIZE = 3.38f;
    static constexpr float WIDTH_MAX = 1.89f;

    /// The size that shows as much width as `refSize` does at 4:3, but is at least `widthMax`.
    static float SizeForScreen(float refSize, float widthMax);

    void OnCreate() override { Update(); }
    void Update() override;

    PLATFORM_COMPONENT(CameraAspectRatioMatcher, Component, ())
};

}  // namespace Brackenloft::UI
