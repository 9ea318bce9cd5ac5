/*
 * Turns the screen size into one scale factor against a reference resolution, and refits the
 * canvas on its node when a setting really changes.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    if (std::exchange(_referenceResolution, resolution) != resolution) RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (std::exchange(_match, match) != match) RefitCanvas();
}

float CanvasScaler::ScaleFactor() const {
    // The floor of 1 keeps a zero reference from dividing by zero. Ratios 0.5 and 1 with a match
    // of 0.5 blend to about 0.71.
    const Vec2 ratio = Screen::Size() / glm::max(_referenceResolution, 1.0f);
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

void CanvasScaler::RefitCanvas() {
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->Fit();
}

}  // namespace platform
