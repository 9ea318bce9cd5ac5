#pragma once

#include "app/view/BaseView.h"

class SplashCreditsManager;

/// Shows the logo cards and then the title, under which its scene stays until `HideLogos`.
class LogoIntroView : public BaseView {
public:
    void OnShowStart(const Payload& payload) override;
    void OnHideStart() override;
    void HideLogos() { UnloadView(); }

private:
    void CreditsFinished();

    Ref<SplashCreditsManager> _splashCredits;

    PLATFORM_COMPONENT(LogoIntroView, BaseView, ())
};
