#pragma once

#include "app/view/BaseView.h"
#include "app/view/PicturesAhead.h"

namespace platform {
class CanvasGroup;
}

/// The first view: applies the app's settings, plays the splash pages and moves on to the title.
class AppStartup : public BaseView {
public:
    std::vector<Ref<CanvasGroup>> SplashCanvasGroup;
    Ref<Node> Spinner;
    Ref<CanvasGroup> SpinnerCanvasGroup;
    /// The view that a deep link opens in place of the title, and its `DeepLinkPayload`.
    std::string overrideTargetScene;
    Payload overridePayload;

    void OnShowStart(const Payload& payload) override;
    virtual void ApplyConfig();
    /// The sprite variant that suits this device: "1x" or "2x".
    static std::string GetPlatform();

private:
    void SetupApp();
    void SetDefaultSettings();
    void SetPlatform();
    void ShowSplash();
    void LoadMonetisation();
    void StartGame();
    Routine ReadTitlePicturesAhead();

    Brackenloft::Framework::SceneSprites _titlePictures;

    PLATFORM_COMPONENT(AppStartup, BaseView, (SplashCanvasGroup, Spinner, SpinnerCanvasGroup))
};
