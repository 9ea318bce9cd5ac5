#include "shop/PromotedShopItemsButton.h"

#include "app/startup/Services.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "progression/tutorial/TutorialService.h"
#include "shop/BrackenIAPManager.h"
#include "ui/BrackenUIButton.h"

namespace {

constexpr float kAppearAt = 3;
constexpr float kVanishAt = 5;
constexpr float kFadeSeconds = 0.3f;
constexpr float kReadAheadSeconds = 0.5f;

}  // namespace

void PromotedShopItemsButton::OnEnable() {
    Tween::KillAll(PromotedIcon);
    PromotedIcon->SetAlpha(0);
    _items = Services::IAPManager()->GetAvailableIAPs();
    _index = 0;
    if (Services::TutorialService()->HasCompletedTutorial()) return ShowItems();
    Services::TutorialService()->OnTutorialComplete.Add(this,
                                                        &PromotedShopItemsButton::TutorialService_OnTutorialComplete);
}

void PromotedShopItemsButton::StopWaitingForTutorial() {
    if (const Ref<TutorialService> tutorial = Services::TutorialService())
        tutorial->OnTutorialComplete.RemoveOwnedBy(this);
}

void PromotedShopItemsButton::TutorialService_OnTutorialComplete() {
    StopWaitingForTutorial();
    ShowItems();
}

void PromotedShopItemsButton::ShowItems() {
    if (_items.empty()) return;
    ShowPromotedItem(_items[_index], {this, &PromotedShopItemsButton::ShowItems});
    _index = (_index + 1) % _items.size();
}

void PromotedShopItemsButton::ShowPromotedItem(const BrackenIAPItem& item, Callback<> continueOnComplete) {
    PromotedIcon->Sprite = item.SmallImage;
    // Its sheet is read a little before it fades in, so that its first frame need not wait for it; not sooner, since
    // the cover lifting off the hub lets go of whatever was read for it and is not drawn yet.
    if (item.SmallImage) CallAfter(kAppearAt - kReadAheadSeconds, [sprite = item.SmallImage] { sprite->ReadAhead(); });
    Tween::Fade(PromotedIcon, 1, kFadeSeconds).Delay(kAppearAt).Eased(Ease::InOutQuad).OnComplete(this, [this] {
        Get<BrackenUIButton>()->Pulse(false, 0);
    });
    Tween::Fade(PromotedIcon, 0, kFadeSeconds)
        .Delay(kVanishAt)
        .Eased(Ease::InOutQuad)
        .OnComplete(std::move(continueOnComplete));
}
