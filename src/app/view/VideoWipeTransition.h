#pragma once

#include "app/view/SpinnerLoadingView.h"

/// A loading view that covers the screen with one animation and uncovers it with another.
class VideoWipeTransition : public SpinnerLoadingView {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;
    void WipeInComplete() { OnShowComplete(); }
    void WipeOutComplete() { OnHideComplete(); }

private:
    Ref<Node> _wipeIn;
    Ref<Node> _wipeOut;

    PLATFORM_COMPONENT(VideoWipeTransition, SpinnerLoadingView, ())
};
