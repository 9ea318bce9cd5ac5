#pragma once

#include "app/view/BaseScreen.h"

namespace platform {
class CanvasGroup;
}

namespace Brackenloft::Framework::View {

/// The base of a modal popup, which fades its "UICanvas/Overlay" and pops its "UICanvas/SafeArea/Panel" in real time.
class BasePopup : public BaseScreen {
public:
    /// The popup animates itself, and calls `OnShowComplete` and `OnHideComplete` when it is done.
    bool OverrideDefaultTransition = false;
    bool CloseOnOverlayTap = true;

    void Setup(ViewManager& viewManager) override;
    Ref<BrackenUIButton> GetButtonForName(const std::string& name) const override;
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override { _opening = false; }
    /// Ignored unless `IsShown`.
    void OnHideStart() override;
    void OnHideComplete() override;
    virtual void Close();
    bool IsShown() const override { return !_opening && !_closing; }

protected:
    Ref<CanvasGroup> _overlayCanvasGroup;
    Ref<CanvasGroup> _panelCanvasGroup;
    bool _opening = false;
    bool _closing = false;

    PLATFORM_COMPONENT(BasePopup, BaseScreen, (OverrideDefaultTransition, CloseOnOverlayTap))
};

}  // namespace Brackenloft::Framework::View
