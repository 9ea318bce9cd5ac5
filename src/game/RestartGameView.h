#pragma once

#include "app/view/BaseView.h"

/// Passes straight on to the run screen, which cannot be loaded over itself. It never reports itself ready, so the
/// loading view stays up.
class RestartGameView : public BaseView {
public:
    void OnShowComplete() override;

    PLATFORM_COMPONENT(RestartGameView, BaseView, ())
};
