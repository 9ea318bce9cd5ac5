#pragma once

#include "app/view/BaseOverlay.h"

/// The bar of back, settings and shop buttons over the hub's screens, each of which chooses the ones it shows.
class GameUIOverlay : public BaseOverlay {
public:
    void OnShowStart(const Payload& payload) override;
    void OnHideComplete() override;

    void SetButtonsEnabled(bool back, bool settings, bool shop);

private:
    void GetButtons();
    void HandleBackButtonPressed() { GoBack(); }
    void HandleSettingsPressed();
    void HandleShopButtonPressed();

    Ref<BrackenUIButton> _backButton;
    Ref<BrackenUIButton> _settingsButton;
    Ref<BrackenUIButton> _shopButton;

    PLATFORM_COMPONENT(GameUIOverlay, BaseOverlay, ())
};
