/*
 * Runs a view's tutorial steps one at a time. StartTutorial asks the tutorial service for the step
 * that is due, locks or unlocks the controls and puts up the hints: a pulsing button, a dragging
 * hand or a highlight overlay. CompleteTutorialStep, reached by a press of the highlighted button,
 * takes the hints down and after a delay has StartTutorial ask again. `_currentTutorialStep` keeps
 * a running step from being started twice, and `_completedTutorialStep` tells a hint that is still
 * waiting that it comes too late.
 */
#include "app/view/BaseOverlay.h"
#include "app/view/BaseView.h"
#include "app/view/tutorial/HelpingHand.h"
#include "app/view/tutorial/TutorialHighlightOverlay.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "progression/tutorial/TutorialService.h"
#include "progression/tutorial/TutorialStep.h"
#include "ui/BrackenUIButton.h"

namespace Brackenloft::Framework::View {
namespace {

constexpr float kHintDelay = 2;
constexpr float kDefaultDelayBeforeNextStep = 2;
constexpr float kInterfaceLoadSeconds = 1;
/// How much larger the highlight is than its button.
constexpr float kHighlightMargin = 1.2f;
const Vec3 kNonButtonHighlightSize{100, 100, 1};

Ref<Camera> HintCamera(std::string_view tag) {
    const Ref<Camera> camera = Camera::WithTag(tag);
    if (!camera) Log::Error("A tutorial hint needs a camera tagged {}", tag);
    return camera;
}

Ref<Node> HintTarget(Node& view, const std::string& path) {
    const Ref<Node> target = view.Find(path);
    if (!target) Log::Error("A tutorial hint points at {}, which {} does not have", path, view.Name());
    return target;
}

void ShowHighlight(TutorialHighlightOverlay& overlay, Vec3 screenPoint, Vec3 scale, Ref<Camera> camera) {
    Log::Info("Show Tutorial Highlight ({}, {}, {})", scale.x, scale.y, scale.z);
    overlay.ShowHighlightAtPoint(screenPoint, scale, camera);
}

// The target may be empty, as HintTarget returns it after logging; then neither hand nor highlight
// is shown.
void PointAt(TutorialHighlightOverlay& overlay, Ref<Node> target, Vec3 scale) {
    const Ref<Camera> camera = HintCamera("UICamera");
    if (!target || !camera) return;
    const Vec3 point = camera->WorldToScreenPoint(target->Position());
    Log::Info("item position ({}, {}, 0) {}", point.x, point.y, target->Name());
    Services::HelpingHand()->ShowTapHandUISpace(point.x, point.y, 0, /*repeat=*/true, kHintDelay);
    ShowHighlight(overlay, point, scale, camera);
}

}  // namespace

void BaseView::StartTutorial() {
    AssetPtr<TutorialStep> step = Services::TutorialService()->RequiresTutorialStep(*this);
    // With no step due, this lifts the locks that an earlier step may have put on the view, its
    // overlays and its other controls.
    if (!step) {
        _currentTutorialStep = nullptr;
        EnableInputOnAllButtons();
        for (const Ref<BaseOverlay>& overlay : _viewManager->GetOverlays()) overlay->EnableInputOnAllButtons();
        EnableInput();
        return RequestOverlayClose<TutorialHighlightOverlay>();
    }
    // Without this, a repeated call would ask for the highlight and start the wait again.
    if (step == _currentTutorialStep) return;

    Log::Info("Starting Tutorial Step");
    // Forgotten, or WaitForUIToLoad would drop the hint if the same step came round again.
    _completedTutorialStep = nullptr;
    if (step->LockOffOtherUI) {
        DisableInputOnAllButtons();
    } else {
        EnableInputOnAllButtons();
    }
    if (!step->UIToHighlight.empty()) HighlightStepButton(*step);
    if (step->ShowDragHand) ShowDragHand(*step);
    if (step->HighlightNonButtonUI) {
        DisableInputExcept(step->UIToHighlight, step->SubUIToHighlight);
        Run(WaitForUIToLoad(step));
    }
    _currentTutorialStep = step;
}

void BaseView::HighlightStepButton(const TutorialStep& step) {
    Ref<BrackenUIButton> button = GetButtonForName(step.UIToHighlight);
    Log::Info("Trying to highlight UI {} {}", step.UIToHighlight, button ? button->GetNode().Name() : "");
    for (const Ref<BaseOverlay>& overlay : _viewManager->GetOverlays()) {
        // The view's own button wins; the overlays are asked in turn only while none is found.
        if (!button) button = overlay->GetButtonForName(step.UIToHighlight);
    }
    if (button) ShowTutorialHighlight(button, step.ShowHighlightUI);

    for (const Ref<BaseOverlay>& overlay : _viewManager->GetOverlays()) overlay->DisableInputOnAllButtons();
    // The button may lie in one of the overlays just locked, so it is unlocked again after them.
    if (button) button->EnableInput();
    // Removed first, so that the handler is registered once however many steps pass through here.
    _viewManager->OnOverlayOpened.Remove(this, &BaseView::HandleOverlayOpenedWhileInTutorial);
    _viewManager->OnOverlayOpened.Add(this, &BaseView::HandleOverlayOpenedWhileInTutorial);
    DisableInputExcept(step.UIToHighlight, step.SubUIToHighlight);
}

void BaseView::ShowDragHand(const TutorialStep& step) {
    DisableInputExcept(step.UIToHighlight, step.SubUIToHighlight);
    const Ref<Camera> camera = HintCamera("UICamera");
    const Ref<Node> from = HintTarget(GetNode(), step.UIToDragFrom);
    if (camera && from) {
        Services::HelpingHand()->ShowDragHandViewportSpace(
            {camera->WorldToViewportPoint(from->Position()), step.DragEnd},
            /*repeat=*/true, /*continuous=*/false, /*time=*/-1,
            /*arrowIndex=*/-1);
    }
    RequestOverlayClose<TutorialHighlightOverlay>();
}

void BaseView::ShowTutorialHighlight(Ref<BrackenUIButton> button, bool ShowHighlightUI) {
    button->EnableInput();
    button->Pulse(/*repeat=*/true, kHintDelay);
    // Removed before it is added, so that one press completes the step once even if the button is
    // highlighted again.
    button->RemoveButtonPressedHandler(this, &BaseView::CompleteTutorialStepUIButton);
    button->AddButtonPressedHandler(this, &BaseView::CompleteTutorialStepUIButton);
    if (!ShowHighlightUI) return;

    const auto highlight = [button](TutorialHighlightOverlay& overlay) {
        // The longer side serves for both: a button of 200 by 50 grows to 240 by 60 and gets a
        // highlight of 240 by 240.
        const Vec2 size = button->Get<RectTransform>()->Size() * kHighlightMargin;
        PointAt(overlay, button->GetNode(), Vec3(Vec2(std::max(size.x, size.y)), 0));
    };
    RequestOverlay<TutorialHighlightOverlay>({button, highlight});
}

void BaseView::ShowTutorialHighlight(Vec3 point, Vec3 scale) {
    const auto highlight = [point, scale](TutorialHighlightOverlay& overlay) {
        // The point lies in the main camera's world, so that camera projects it, while the overlay
        // is given the interface camera.
        const Ref<Camera> main = HintCamera("MainCamera");
        const Ref<Camera> ui = HintCamera("UICamera");
        if (main && ui) ShowHighlight(overlay, main->WorldToScreenPoint(point), scale, ui);
    };
    RequestOverlay<TutorialHighlightOverlay>({this, highlight});
}

// Hands the point to the overlay as it is, without a camera.
void BaseView::ShowTutorialHighlightAtNonConvertedPoint(Vec3 point, Vec3 scale) {
    const auto highlight = [point, scale](TutorialHighlightOverlay& overlay) {
        overlay.ShowHighlightAtPoint(point, scale);
    };
    RequestOverlay<TutorialHighlightOverlay>({this, highlight});
}

// Holds the step by value, to compare it after the wait, when `_currentTutorialStep` may be
// another.
Routine BaseView::WaitForUIToLoad(AssetPtr<TutorialStep> step) {
    co_await Seconds(kInterfaceLoadSeconds);
    // A quick player has done the step by now, and nothing would take the hint away again.
    if (_completedTutorialStep == step || _viewManager->IsChangingView()) co_return;
    const auto highlight = [this, step](TutorialHighlightOverlay& overlay) {
        PointAt(overlay, HintTarget(GetNode(), step->UIToDragFrom), kNonButtonHighlightSize);
    };
    RequestOverlay<TutorialHighlightOverlay>({this, highlight});
}

void BaseView::HandleOverlayOpenedWhileInTutorial(BaseOverlay& overlay) {
    // HighlightStepButton locks just the overlays that are open at that moment; this locks those
    // that open later.
    if (!Services::TutorialService()->HasCompletedTutorial()) overlay.DisableInputOnAllButtons();
}

void BaseView::CompleteTutorialStepUIButton(BrackenUIButton& button) {
    // Otherwise a later press of the same button would complete whichever step is running then.
    button.RemoveButtonPressedHandler(this, &BaseView::CompleteTutorialStepUIButton);
    CompleteTutorialStep();
}

void BaseView::CompleteTutorialStep() {
    Log::Info("Completed Tutorial Step");
    // Seen by WaitForUIToLoad, which then leaves out its hint.
    _completedTutorialStep = _currentTutorialStep;
    Services::TutorialService()->CompletedTutorialStep(*this);
    Services::HelpingHand()->Hide();
    RequestOverlayClose<TutorialHighlightOverlay>();
    _viewManager->OnOverlayOpened.Remove(this, &BaseView::HandleOverlayOpenedWhileInTutorial);
    Run(DelayedRepeatTutorial());
}

Routine BaseView::DelayedRepeatTutorial() {
    // This is still the finished step, as StartTutorial moves on only after the wait; the default
    // serves when there is no current step.
    const float delay = _currentTutorialStep ? _currentTutorialStep->DelayBeforeNextStep : kDefaultDelayBeforeNextStep;
    if (_currentTutorialStep) Log::Info("DelayedRepeatTutorial {}", delay);
    co_await Seconds(delay);
    StartTutorial();
}

}  // namespace Brackenloft::Framework::View
