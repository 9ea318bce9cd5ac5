/*
 * Looks up the bar's buttons when it shows, connects them to their handlers and leaves just the
 * back button visible. A screen that wants others must call SetButtonsEnabled after that, since
 * showing the bar resets the choice.
 */
#include "app/view/GameUIOverlay.h"

#include "app/util/BK_Globals.h"
#include "ui/BrackenUIButton.h"

class SettingsPopup;
class ShopView;

void GameUIOverlay::OnShowStart(const Payload& payload) {
    BaseOverlay::OnShowStart(payload);
    GetButtons();
    _backButton->AddButtonPressedHandler(this, &GameUIOverlay::HandleBackButtonPressed);
    _settingsButton->AddButtonPressedHandler(this, &GameUIOverlay::HandleSettingsPressed);
    _shopButton->AddButtonPressedHandler(this, &GameUIOverlay::HandleShopButtonPressed);
    SetButtonsEnabled(true, false, false);
}

void GameUIOverlay::OnHideComplete() {
    Log::Info("Hide");
    BaseOverlay::OnHideComplete();
}

void GameUIOverlay::SetButtonsEnabled(bool back, bool settings, bool shop) {
    _backButton->GetNode().SetActive(back);
    _settingsButton->GetNode().SetActive(settings);
    // On Amazon builds the shop button stays hidden even when a screen asks for it.
    _shopButton->GetNode().SetActive(shop && BK_Globals::PLATFORM_ID != BK_BuildPlatforms::Amazon);
}

void GameUIOverlay::GetButtons() {
    _backButton = GetButtonForName("BackButton");
    _settingsButton = GetButtonForName("SettingsButton");
    _shopButton = GetButtonForName("ShopButton");
}

void GameUIOverlay::HandleSettingsPressed() {
    // A press during a change of view is ignored, so that no popup is requested in the middle of
    // it.
    if (!_viewManager->IsChangingView()) RequestPopup<SettingsPopup>();
}

void GameUIOverlay::HandleShopButtonPressed() {
    RequestView<ShopView>();
}
