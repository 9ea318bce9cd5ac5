#pragma once

#include "app/view/BaseScreen.h"

namespace Brackenloft::Framework::View {

/// The base of a screen that lies over the view, beside any other overlays.
class BaseOverlay : public BaseScreen {
public:
    void OnShowStart(const Payload& /*payload*/) override { OnShowComplete(); }
    void OnShowComplete() override {}
    void OnHideStart() override;
    void OnHideComplete() override;
    virtual void Close();
    bool IsShown() const override;

    PLATFORM_COMPONENT(BaseOverlay, BaseScreen, ())
};

}  // namespace Brackenloft::Framework::View
