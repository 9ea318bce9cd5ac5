/*
 * Chooses one of three layouts from the screen's shape, then centres the image on its anchors.
 */
#include "ui/fitting/FullscreenBackgroundImage.h"

#include "platform/ui/RectTransform.h"

namespace {

constexpr float kUnbounded = 100000;
// Between these shapes, those of upright phones, the image has a fixed size.
constexpr float kWideShape = 0.82f;
constexpr float kTallShape = 0.62f;
const Vec2 kPhoneSize{506, 823.5f};

}  // namespace

void FullscreenBackgroundImage::Fit() {
    RectTransform& rect = RectTransform::Of(GetNode());
    // The shape is relative to 3:4, which gives 1. A 9:16 screen gives 0.75 and takes the fixed
    // size; 9:20 gives 0.6 and counts as taller.
    const float shape = Screen::Aspect() * 4 / 3;
    if (shape > kWideShape) {
        rect.SetAnchors({0, 0.5f}, {1, 0.5f});
        // A delta of 0 adds nothing to the stretched anchors, so the width is the parent's, while
        // the height is as good as unlimited.
        rect.SetSizeDelta({0, kUnbounded});
    } else if (shape >= kTallShape) {
        rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect.SetSizeDelta(kPhoneSize);
    } else {
        rect.SetAnchors({0.5f, 0}, {0.5f, 1});
        rect.SetSizeDelta({kUnbounded, 0});
    }
    rect.SetAnchoredPosition({});
    ScreenWidth = Screen::Width();
}
