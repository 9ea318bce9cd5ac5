/*
 * Places a hole over a point and brings in the dimming sheet around it with two tweens that run
 * side by side. Showing wakes the holder and starts the tweens; hiding fades the sheet first and
 * then switches the holder off. `OnShowStart` must come before the other methods, since it fetches
 * the nodes they use.
 */
#include "app/view/tutorial/TutorialHighlightOverlay.h"

#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr float kHoleNaturalSize = 200;
constexpr float kDimming = 0.7f;
constexpr float kWaitSeconds = 1;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void TutorialHighlightOverlay::OnShowStart(const Payload& payload) {
    _holder = Find("Mask");
    _highlight = Find("Mask/Highlight");
    // The sheet hangs round the hole, so that the two move as one.
    _overlay = Find<CanvasGroup>("Mask/Highlight/BG");
    _overlay->Alpha = 0;
    _holder->SetActive(false);
    BaseOverlay::OnShowStart(payload);
}

void TutorialHighlightOverlay::OnHideStart() {
    // The base class's hide waits for the fade, so that the sheet is still there while it fades.
    FadeOut({this, [this] { BaseOverlay::OnHideStart(); }});
}

void TutorialHighlightOverlay::ShowHighlightAtPoint(Vec3 screenPoint, Vec3 scale, Ref<Camera>) {
    _holder->SetActive(true);
    // A hole 300 units wide gives 300 / 200 = 1.5: it starts at 3 and shrinks to 1.5 while the
    // sheet darkens.
    const Vec3 finalScale(Vec2(scale) / kHoleNaturalSize, 1);
    _highlight->SetPosition({screenPoint.x, screenPoint.y, 0});
    _highlight->SetLocalScale(finalScale * 2.0f);
    Tween::Fade(_overlay, kDimming, kFadeSeconds).Eased(Ease::InOutQuad).Delay(kWaitSeconds);
    Tween::Scale(_highlight, finalScale, kFadeSeconds).Eased(Ease::InOutQuad).Delay(kWaitSeconds);
}

void TutorialHighlightOverlay::ShowHighlightAtPoint(Vec3 worldPoint, Vec3 scale) {
    // Without that camera the point is used as a screen point as it stands.
    const Ref<Camera> camera = Camera::WithTag("UICamera");
    ShowHighlightAtPoint(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint, scale, camera);
}

void TutorialHighlightOverlay::Hide() {
    FadeOut({});
}

void TutorialHighlightOverlay::FadeOut(Callback<> done) {
    Tween::Fade(_overlay, 0, kFadeSeconds).Eased(Ease::InOutQuad).OnComplete(this, [this, done] {
        _holder->SetActive(false);
        done();
    });
}
