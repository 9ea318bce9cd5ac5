#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

/// Says that the stars are short, then goes back to the popup it came from, if it was told one.
class NotEnoughFundsPopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void Close() override;

private:
    NotEnoughFundsVO _vo;

    PLATFORM_COMPONENT(NotEnoughFundsPopup, BasePopup, ())
};
