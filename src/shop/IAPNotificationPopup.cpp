/*
 * Presents one pack with its title and picture, and with a video if it has one. OnShowStart fills
 * the popup, and the buttons get their handlers once it is fully shown. _exitToShop records how it
 * is left: Buy runs ExitCallback and requests the shop, any other end runs CloseCallback after
 * hiding.
 */
#include "shop/IAPNotificationPopup.h"

#include "app/startup/Services.h"
#include "app/view/VideoWipeTransition.h"
#include "localisation/CMS.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "shop/ShopFade.h"
#include "shop/ShopVideo.h"
#include "shop/ShopView.h"
#include "ui/BrackenUIButton.h"

namespace {

constexpr float kVideoDelay = 3;
constexpr float kPictureFadeSeconds = 0.5f;

}  // namespace

void IAPNotificationPopup::OnShowStart(const Payload& payload) {
    BasePopup::OnShowStart(payload);
    // The payload holds a plain pointer, so the pack must outlive the popup: the Buy handler still
    // reads it.
    _currentNotificationData = payload.Require<IAPNotificationVO>();
    if (_currentNotificationData.IAPData) SetData();
}

void IAPNotificationPopup::SetData() {
    const BrackenIAPItem& pack = *_currentNotificationData.IAPData;
    IAPTitleText->SetText(Services::CMS()->GetText(pack.PackTitleKey));
    PopupImage->Sprite = pack.PopupImage;
    if (pack.VideoPath.empty()) return;
    VideoPlayer->Url = Files::StreamingFolder() / pack.VideoPath;
    ShopVideo::Connect(*VideoPlayer, *VideoImage);
    Run(PlayVideo());
}

Routine IAPNotificationPopup::PlayVideo() {
    co_await ShopVideo::PlayAfter(VideoPlayer, kVideoDelay);
    // The picture stays up during the delay and starts to fade only when PlayAfter has finished.
    ShopFade(PopupImage, 0, kPictureFadeSeconds);
}

void IAPNotificationPopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    GetButtonForName("BuyButton")->AddButtonPressedHandler(this, &IAPNotificationPopup::HandleBuyButtonPressed);
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &IAPNotificationPopup::Close);
}

void IAPNotificationPopup::HandleBuyButtonPressed() {
    // The null test comes first, so a press without a pack does not set _exitToShop and suppress
    // CloseCallback. The exchange lets only the first press through.
    if (!_currentNotificationData.IAPData || std::exchange(_exitToShop, true)) return;
    _viewManager->SetOverrideLoadingView<VideoWipeTransition>();
    _currentNotificationData.ExitCallback();
    RequestView<ShopView>(_currentNotificationData.IAPData->GetStoreID());
}

void IAPNotificationPopup::OnHideComplete() {
    BasePopup::OnHideComplete();
    if (!_exitToShop) _currentNotificationData.CloseCallback();
}
