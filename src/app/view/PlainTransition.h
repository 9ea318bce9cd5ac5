#pragma once

#include "app/view/LoadingView.h"

/// A loading view with no animation.
class PlainTransition : public LoadingView {
public:
    void OnShowStart(const Payload& /*payload*/) override { OnShowComplete(); }
    void OnHideStart() override { OnHideComplete(); }

    PLATFORM_COMPONENT(PlainTransition, LoadingView, ())
};
