/*
 * Runs the logo cards and, on their completion event, asks for the title behind a plain transition
 * instead of a loading overlay.
 */
#include "hub/title/LogoIntroView.h"

#include "app/view/PlainTransition.h"
#include "hub/title/SplashCreditsManager.h"

class TitleView;

void LogoIntroView::OnShowStart(const Payload& payload) {
    BaseView::OnShowStart(payload);
    _splashCredits = Find<SplashCreditsManager>("UICanvas/SafeArea/Credits");
    _splashCredits->CreditsComplete.Add(this, &LogoIntroView::CreditsFinished);
    _splashCredits->Init();
}

void LogoIntroView::OnHideStart() {
    // Reports the hide as complete at once but keeps the scene loaded; `HideLogos` unloads it
    // later.
    _viewManager->HandleViewHideComplete(*this, /*unloadView=*/false);
}

void LogoIntroView::CreditsFinished() {
    _splashCredits->CreditsComplete.Remove(this, &LogoIntroView::CreditsFinished);
    _viewManager->SetOverrideLoadingView<PlainTransition>();
    RequestView<TitleView>(/*withLoadingOverlay=*/false);
}
