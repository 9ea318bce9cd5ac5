#pragma once

#include "app/view/BasePopup.h"

/// Covers the shop while its catalogue loads.
class ShopLoadingPopup : public BasePopup {
public:
    Callback<> ShowComplete;

    void OnShowComplete() override {
        BasePopup::OnShowComplete();
        ShowComplete();
    }

    PLATFORM_COMPONENT(ShopLoadingPopup, BasePopup, ())
};
