#pragma once

#include "app/view/BaseScreen.h"

class TutorialStep;

namespace Brackenloft::Framework::View {

/// The base of a full-screen view, which also runs the tutorial steps that name it.
class BaseView : public BaseScreen {
public:
    /// Raised when it has finished showing; the loading view hides on it.
    Event<> OnViewReady;

    void Start() override;
    /// The show completes once both this and `Start` have run.
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    virtual void OnLoadingOverlayClosed() {}
    /// A view that animates out calls this when the animation ends.
    void OnHideStart() override;
    void OnHideComplete() override {}
    virtual void UnloadView();
    void OverrideGoBack(Callback<> overrideGoBackCallBack);
    bool IsShown() const override;

    virtual void StartTutorial();
    virtual void ShowTutorialHighlight(Ref<BrackenUIButton> button, bool ShowHighlightUI);
    /// At a point of the main camera's world.
    virtual void ShowTutorialHighlight(Vec3 point, Vec3 scale);
    virtual void ShowTutorialHighlightAtNonConvertedPoint(Vec3 point, Vec3 scale);
    /// For a view to lock and unlock the controls that are not buttons.
    virtual void DisableInputExcept(const std::string& /*uiToHighlight*/, const std::string& /*subUIToHighlight*/) {}
    virtual void EnableInput() {}
    virtual void CompleteTutorialStepUIButton(BrackenUIButton& button);
    virtual void CompleteTutorialStep();

protected:
    bool _hasStarted = false;
    bool _hasShowStarted = false;
    AssetPtr<TutorialStep> _currentTutorialStep;

private:
    void HighlightStepButton(const TutorialStep& step);
    void ShowDragHand(const TutorialStep& step);
    Routine WaitForUIToLoad(AssetPtr<TutorialStep> step);
    Routine DelayedRepeatTutorial();
    void HandleOverlayOpenedWhileInTutorial(BaseOverlay& overlay);

    AssetPtr<TutorialStep> _completedTutorialStep;

    PLATFORM_COMPONENT(BaseView, BaseScreen, ())
};

}  // namespace Brackenloft::Framework::View
