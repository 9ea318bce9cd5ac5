#pragma once

#include "app/view/BasePopup.h"
#include "shop/BrackenAvailableIAPs.h"

namespace platform {
class Image;
class RawImage;
class Text;
class VideoPlayer;
}  // namespace platform

/// The payload of `IAPNotificationPopup`.
struct IAPNotificationVO {
    const BrackenIAPItem* IAPData = nullptr;
    /// Runs once the popup has hidden, unless the player went to the shop.
    Callback<> CloseCallback = {};
    /// Runs once, when the player goes to the shop.
    Callback<> ExitCallback = {};
};

/// Shows off one pack, and leads to it in the shop.
class IAPNotificationPopup : public BasePopup {
public:
    Ref<Text> IAPTitleText;
    Ref<Image> PopupImage;
    Ref<platform::VideoPlayer> VideoPlayer;
    Ref<RawImage> VideoImage;

    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SetData();
    Routine PlayVideo();
    void HandleBuyButtonPressed();

    IAPNotificationVO _currentNotificationData;
    bool _exitToShop = false;

    PLATFORM_COMPONENT(IAPNotificationPopup, BasePopup, (IAPTitleText, PopupImage, VideoPlayer, VideoImage))
};
