#pragma once

#include "app/view/Payload.h"

namespace Brackenloft::Framework {
class ViewManager;
}

namespace Brackenloft::Framework::View {

/// The steps through which the view manager takes every screen.
class IView {
public:
    virtual ~IView() = default;

    virtual void Setup(ViewManager& viewManager) = 0;
    virtual void OnShowStart(const Payload& payload) = 0;
    virtual void OnShowComplete() = 0;
    virtual void OnHideStart() = 0;
    virtual void OnHideComplete() = 0;
};

}  // namespace Brackenloft::Framework::View
