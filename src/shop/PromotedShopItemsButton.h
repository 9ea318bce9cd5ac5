#pragma once

#include "shop/BrackenAvailableIAPs.h"

namespace platform {
class Image;
}

/// Once the tutorial is over, shows the promotable packs one after another on a button, which pulses for each.
class PromotedShopItemsButton : public Component {
public:
    Ref<Image> PromotedIcon;

private:
    void OnEnable() override;
    void OnDisable() override { StopWaitingForTutorial(); }

    void StopWaitingForTutorial();
    void TutorialService_OnTutorialComplete();
    void ShowItems();
    void ShowPromotedItem(const BrackenIAPItem& item, Callback<> continueOnComplete);

    std::span<const BrackenIAPItem> _items;
    size_t _index = 0;

    PLATFORM_COMPONENT(PromotedShopItemsButton, Component, (PromotedIcon))
};
