/*
 * Runs the spinner for loading views, which call StartSpinner first, then ShowSpinner and
 * HideSpinner.
 */
#include "app/view/SpinnerLoadingView.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr float kSpinnerFadeSeconds = 0.1f;

}  // namespace

void SpinnerLoadingView::StartSpinner() {
    CanvasGroup->Alpha = 0;
    Spin(Spinner);
}

void SpinnerLoadingView::ShowSpinner(float delay) {
    Tween::Fade(CanvasGroup, 1, kSpinnerFadeSeconds).Delay(delay).Eased(Ease::InOutQuad).RealTime();
}

void SpinnerLoadingView::HideSpinner() {
    // This also removes a fade in that is still waiting out its delay, which would otherwise bring
    // the spinner back.
    Tween::KillAll(CanvasGroup);
    Tween::Fade(CanvasGroup, 0, kSpinnerFadeSeconds).Eased(Ease::InOutQuad).RealTime();
}
