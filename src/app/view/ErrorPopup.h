#pragma once

#include "app/view/BasePopup.h"

/// The payload of `ErrorPopup`.
struct ErrorPopupVO {
    std::string ErrorMessageKey;
    /// Runs once, when the popup starts closing.
    Callback<> CloseCallbeck = {};
};

/// Tells the player that something went wrong.
class ErrorPopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void OnHideStart() override;

private:
    Callback<> _closeCallback;

    PLATFORM_COMPONENT(ErrorPopup, BasePopup, ())
};
