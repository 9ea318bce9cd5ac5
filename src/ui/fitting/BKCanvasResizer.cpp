/*
 * On each update, derives a reference resolution from the screen's aspect ratio and the flags, and
 * decides whether the scaler matches the width (0) or the height (1). The scaler is written to
 * only when a value differs from the one it has.
 */
#include "ui/fitting/BKCanvasResizer.h"

#include "platform/ui/CanvasScaler.h"

namespace Brackenloft::UI {
namespace {

constexpr float LANDSCAPE_X = 675;
constexpr float LANDSCAPE_Y = 380;
constexpr float LANDSCAPE_X_DESKTOP_MENU = 1024;
constexpr float LANDSCAPE_Y_DESKTOP_MENU = 512;
constexpr float LANDSCAPE_X_ULTRAWIDE = 675;
constexpr float LANDSCAPE_X_TK2D = 486;
constexpr float LANDSCAPE_Y_TK2D = 366;
constexpr float PORTRAIT_X = 380;
constexpr float PORTRAIT_Y = 675;

// Shapes of screens, as the long side over the short one.
constexpr float kTabletShape = 4.0f / 3;
constexpr float kPhoneShape = 5.0f / 3;
constexpr float kUltrawideShape = 812.0f / 375;

}  // namespace

void BKCanvasResizer::Update() {
    const Ref<CanvasScaler> scaler = Get<CanvasScaler>();
    if (!scaler) return;
    const bool landscape = Screen::Aspect() > 1;
    bool fitsHeight = !landscape;
    if (!OverrideReferenceResolution) {
        const Vec2 reference = landscape ? LandscapeReference() : PortraitReference();
        if (reference != scaler->ReferenceResolution()) scaler->SetReferenceResolution(reference);
        // In landscape, 16:9 is wider than 5:3 and matches the height, while 4:3 matches the
        // width. Upright it is the reverse: 3:4 matches the height and 9:16 the width.
        fitsHeight = landscape ? Screen::Aspect() > kPhoneShape : 1 / Screen::Aspect() <= kPhoneShape;
    }
    const float match = fitsHeight ? 1 : 0;
    if (match != scaler->MatchWidthOrHeight()) scaler->SetMatchWidthOrHeight(match);
}

Vec2 BKCanvasResizer::LandscapeReference() const {
    const float shape = Screen::Aspect();
    const float narrowing = kUltrawideShape / shape;
    // Below 1 means wider than 812:375, about 2.17. This case comes before the other flags, so it
    // wins over them on such screens.
    if (ScaleToUltrawide && narrowing < 1) return {LANDSCAPE_X_ULTRAWIDE, narrowing * (Screen::Height() / 2)};
    if (UsesTK2D) return {LANDSCAPE_X_TK2D, LANDSCAPE_Y_TK2D};
    if (UsesSmallerUISizes) return {LANDSCAPE_X_DESKTOP_MENU, LANDSCAPE_Y_DESKTOP_MENU};
    // Only the matched side counts. At 4:3 this gives 675 by 617 with the width matched, so the
    // canvas is 506 high; at 16:9 it gives 900 by 463 with the height matched, so it is 823 wide.
    return {LANDSCAPE_X * shape / kTabletShape, LANDSCAPE_Y * narrowing};
}

Vec2 BKCanvasResizer::PortraitReference() const {
    // The aspect is at most 1 here, so multiplying by it divides by the long side over the short
    // one.
    const float narrowing = kUltrawideShape * Screen::Aspect();
    if (ScaleToUltrawide && narrowing < 1) return {LANDSCAPE_X_ULTRAWIDE, narrowing * LANDSCAPE_Y};
    return UsesTK2D ? Vec2(LANDSCAPE_X_TK2D, LANDSCAPE_Y_TK2D) : Vec2(PORTRAIT_X, PORTRAIT_Y);
}

}  // namespace Brackenloft::UI
