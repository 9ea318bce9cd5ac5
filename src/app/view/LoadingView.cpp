/*
 * Fades the cover in, reports to the view manager, and fades it out again when the manager starts
 * hiding it. The manager swaps the views between the two reports, so a subclass must still reach
 * OnShowComplete and OnHideComplete, or the move stalls.
 */
#include "app/view/LoadingView.h"

#include "app/view/PlainTransition.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace Brackenloft::Framework::View {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kSecondsPerTurn = 3;

}  // namespace

// Loading views run in real time throughout, because leaving a paused run starts one at time scale 0.
void LoadingView::OnShowStart(const Payload&) {
    const Ref<CanvasGroup> cover = Find<CanvasGroup>("UICanvas");
    cover->Alpha = 0;
    Tween::Fade(cover, 1, kFadeSeconds).RealTime().OnComplete(this, &LoadingView::OnShowComplete);
}

void LoadingView::OnShowComplete() {
    _viewManager->LoadingViewShowComplete(*this);
}

void LoadingView::OnHideStart() {
    Tween::Fade(Find<CanvasGroup>("UICanvas"), 0, kFadeSeconds)
        .RealTime()
        .OnComplete(this, &LoadingView::OnHideComplete);
}

void LoadingView::OnHideComplete() {
    _viewManager->LoadingViewHideComplete(*this);
}

void LoadingView::Spin(Ref<Node> spinner) {
    // A linear 360 degrees in 3 seconds is a steady 120 a second, so one loop runs into the next
    // without slowing.
    Tween::RotateBy(spinner, {0, 0, -360}, kSecondsPerTurn).Eased(Ease::Linear).Loops(Tween::kForever).RealTime();
}

}  // namespace Brackenloft::Framework::View
