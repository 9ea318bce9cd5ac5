#pragma once

#include "app/view/BaseView.h"

namespace Brackenloft::Framework::View {

/// Covers the screen while one view is swapped for another; this plainest kind fades its "UICanvas" in and out.
class LoadingView : public BaseView {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;
    void OnHideComplete() override;

    /// Keeps a loading spinner turning, whatever the time scale.
    static void Spin(Ref<Node> spinner);

    PLATFORM_COMPONENT(LoadingView, BaseView, ())
};

}  // namespace Brackenloft::Framework::View
