/*
 * Sets the camera's size on each update from the screen's aspect ratio, taken relative to 4:3 in
 * landscape and to 3:4 upright.
 */
#include "ui/fitting/CameraAspectRatioMatcher.h"

#include "platform/render/Camera.h"

namespace Brackenloft::UI {

float CameraAspectRatioMatcher::SizeForScreen(float refSize, float widthMax) {
    constexpr float kTabletShape = 4.0f / 3;
    constexpr float kNarrowestTablet = 0.8f;
    const bool landscape = Screen::Aspect() > 1;
    const float widening = landscape ? Screen::Aspect() / kTabletShape : Screen::Aspect() * kTabletShape;
    // At 16:9 the widening is 1.33, which brings 2.52 down to 1.89, the floor; wider screens stay
    // there.
    if (landscape || widening > 1) return std::max(refSize / widening, widthMax);
    // Aspects from 0.6 to 0.75 share one fixed size; narrower ones, such as 9:16, divide again:
    // 2.52 / 0.75 = 3.36.
    return widening >= kNarrowestTablet ? PORTRAIT_REF_SIZE : refSize / widening;
}

void CameraAspectRatioMatcher::Update() {
    Get<Camera>()->OrthographicSize = SizeForScreen(REF_SIZE, WIDTH_MAX);
}

}  // namespace Brackenloft::UI
