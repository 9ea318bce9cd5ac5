/*
 * Hides without an animation: starting to hide locks the buttons and completes at once, which
 * hands the overlay to the view manager to be closed.
 */
#include "app/view/BaseOverlay.h"

namespace Brackenloft::Framework::View {

void BaseOverlay::OnHideStart() {
    DisableInputOnAllButtons();
    OnHideComplete();
}

void BaseOverlay::OnHideComplete() {
    _viewManager->HandleOverlayReadyToBeClosed(*this);
}

void BaseOverlay::Close() {
    _viewManager->RequestOverlayClose(GetTypeName());
}

bool BaseOverlay::IsShown() const {
    return _viewManager && std::ranges::count(_viewManager->GetOverlays(), this, &Ref<BaseOverlay>::Get) > 0;
}

}  // namespace Brackenloft::Framework::View
