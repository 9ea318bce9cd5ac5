/*
 * Completes a view's show once both Start and OnShowStart have run, in either order, then raises
 * OnViewReady and starts the tutorial. Hiding takes the tutorial highlight away and reports to the
 * view manager.
 */
#include "app/view/BaseView.h"

class TutorialHighlightOverlay;

namespace Brackenloft::Framework::View {

void BaseView::Start() {
    BaseScreen::Start();
    _hasStarted = true;
    // Whichever of the two comes second finds the other's flag set and completes the show.
    if (_hasShowStarted) OnShowComplete();
}

void BaseView::OnShowStart(const Payload&) {
    if (_hasStarted) OnShowComplete();
    _hasShowStarted = true;
}

void BaseView::OnShowComplete() {
    OnViewReady.Raise();
    StartTutorial();
}

void BaseView::OnHideStart() {
    RequestOverlayClose<TutorialHighlightOverlay>();
    _viewManager->HandleViewHideComplete(*this, /*unloadView=*/true);
    DisableInputOnAllButtons();
}

void BaseView::UnloadView() {
    _viewManager->UnloadView(*this);
}

void BaseView::OverrideGoBack(Callback<> overrideGoBackCallBack) {
    _viewManager->OverrideGoBack(std::move(overrideGoBackCallBack));
}

bool BaseView::IsShown() const {
    return _hasStarted && _viewManager && _viewManager->CurrentView().Get() == this &&
           !_viewManager->IsChangingView() && !_viewManager->IsTransitionShowing();
}

}  // namespace Brackenloft::Framework::View
