/*
 * Refits the camera's orthographic size when the screen's width has changed, carrying over the
 * zoom.
 */
#include "ui/fitting/GameCameraAspectRatioMatcher.h"

#include "platform/render/Camera.h"
#include "ui/fitting/CameraAspectRatioMatcher.h"

namespace Brackenloft::UI {

void GameCameraAspectRatioMatcher::ChangeRatio() {
    if (std::exchange(_prevWidth, Screen::Width()) == Screen::Width()) return;
    Camera& camera = *Get<Camera>();
    // A fitted 8 since zoomed to 4 gives 0.5; the first fit has no zoom to keep.
    const float zoom = _prevOrthographicSize > 0 ? camera.OrthographicSize / _prevOrthographicSize : 1;
    _prevOrthographicSize = CameraAspectRatioMatcher::SizeForScreen(REF_SIZE, WIDTH_MAX);
    camera.OrthographicSize = _prevOrthographicSize * zoom;
}

}  // namespace Brackenloft::UI
