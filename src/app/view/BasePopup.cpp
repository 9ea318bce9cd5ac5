/*
 * Opens and closes a popup with tweens on two canvas groups, the dimmed background and the panel.
 * Setup finds both and makes them transparent, OnShowStart brings them in, and OnHideStart takes
 * them out before the view manager is told that the popup can be closed. The `_opening` and
 * `_closing` flags mark the time in which IsShown is false.
 */
#include "app/view/BasePopup.h"

#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BrackenUIButton.h"

namespace Brackenloft::Framework::View {
namespace {

// One layer fades quickly; the other follows it slowly.
constexpr float kQuickSeconds = 0.1f;
constexpr float kSlowSeconds = 0.3f;
constexpr float kOpeningScale = 1.2f;
constexpr float kClosingScale = 0.8f;

Tween FadeQuickly(Ref<CanvasGroup> group, float alpha) {
    return Tween::Fade(group, alpha, kQuickSeconds).Eased(Ease::InOutQuad).RealTime();
}

Tween FadeAfterwards(Ref<CanvasGroup> group, float alpha) {
    return Tween::Fade(group, alpha, kSlowSeconds).Delay(kQuickSeconds).Eased(Ease::InOutQuad).RealTime();
}

}  // namespace

void BasePopup::Setup(ViewManager& viewManager) {
    BaseScreen::Setup(viewManager);
    if (const Ref<Node> dim = Find("UICanvas/Overlay")) {
        _overlayCanvasGroup = dim->GetOrAdd<CanvasGroup>();
        if (CloseOnOverlayTap) {
            const Ref<BrackenUIButton> button = dim->GetOrAdd<BrackenUIButton>();
            // A button added just now was not there when BaseScreen::Setup collected the others,
            // so it is set up here.
            button->Setup();
            button->AddButtonPressedHandler(this, &BasePopup::Close);
            button->Transition = SelectableTransition::None;
        }
    }
    if (const Ref<Node> panel = Find("UICanvas/SafeArea/Panel")) _panelCanvasGroup = panel->GetOrAdd<CanvasGroup>();
    // Hidden only if OnShowStart will fade them in again; with one group missing or a transition
    // of its own, the popup would stay invisible.
    if (_overlayCanvasGroup && _panelCanvasGroup && !OverrideDefaultTransition) {
        _overlayCanvasGroup->Alpha = 0;
        _panelCanvasGroup->Alpha = 0;
    }
}

Ref<BrackenUIButton> BasePopup::GetButtonForName(const std::string& name) const {
    const Ref<BrackenUIButton> button = BaseScreen::GetButtonForName(name);
    if (!button) Fail(fmt::format("Button does not exist in view {}: {}", GetNode().Name(), name));
    return button;
}

void BasePopup::OnShowStart(const Payload&) {
    _opening = true;
    if (OverrideDefaultTransition) return;
    if (!_overlayCanvasGroup || !_panelCanvasGroup) return OnShowComplete();

    FadeQuickly(_overlayCanvasGroup, 1);
    FadeAfterwards(_panelCanvasGroup, 1).OnComplete(this, &BasePopup::OnShowComplete);
    Node& panel = _panelCanvasGroup->GetNode();
    // The panel's own scale is where the tween ends: a panel at 1 jumps to 1.2 and shrinks back to
    // 1.
    const Vec3 scale = panel.LocalScale();
    panel.SetLocalScale(scale * kOpeningScale);
    Tween::Scale(panel, scale, kSlowSeconds).Delay(kQuickSeconds).RealTime();
}

void BasePopup::OnHideStart() {
    // A hide during the opening, or a second one, stops here, so the closing tweens run once.
    if (!IsShown()) return;
    DisableInputOnAllButtons();
    _closing = true;
    if (OverrideDefaultTransition) return;
    if (!_overlayCanvasGroup || !_panelCanvasGroup) return OnHideComplete();

    // Completion hangs on the slower tween, which ends after 0.1 + 0.3 = 0.4 seconds, when the
    // panel is long gone.
    FadeAfterwards(_overlayCanvasGroup, 0).OnComplete(this, &BasePopup::OnHideComplete);
    FadeQuickly(_panelCanvasGroup, 0);
    Node& panel = _panelCanvasGroup->GetNode();
    Tween::Scale(panel, panel.LocalScale() * kClosingScale, kQuickSeconds).RealTime();
}

void BasePopup::OnHideComplete() {
    _viewManager->HandlePopupReadyToBeClosed(*this);
}

void BasePopup::Close() {
    Log::Info("Popup Close");
    _viewManager->RequestPopupClose(GetTypeName());
}

}  // namespace Brackenloft::Framework::View
