#include "app/view/VideoWipeTransition.h"

#include "app/view/WipeCallback.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

class MissionCompleteInGameOverlay;

namespace {

constexpr float kSpinnerFadeSeconds = 0.1f;

}  // namespace

void VideoWipeTransition::OnShowStart(const Payload&) {
    _wipeIn = Find("UICanvas/WipeIn");
    _wipeOut = Find("UICanvas/WipeOut");
    _wipeOut->SetActive(false);
    CanvasGroup->Alpha = 0;
    Spin(Spinner);
}

void VideoWipeTransition::OnShowComplete() {
    LoadingView::OnShowComplete();
    RequestOverlayClose<MissionCompleteInGameOverlay>();
    Tween::Fade(CanvasGroup, 1, kSpinnerFadeSeconds).Eased(Ease::InOutQuad).RealTime();
}

void VideoWipeTransition::OnHideStart() {
    _wipeIn->SetActive(false);
    _wipeOut->SetActive(true);
    Tween::KillAll(CanvasGroup);
    Tween::Fade(CanvasGroup, 0, kSpinnerFadeSeconds).Eased(Ease::InOutQuad).RealTime();
}
