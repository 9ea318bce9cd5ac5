/*
 * Shows one featured pack as a banner with a tagline and a button. ShowBanner hides the banner's
 * parts and requests each pack's picture; each one that arrives for that call switches the banner
 * to the newest loaded pack, passing over those no longer in store. A press can hand that pack's
 * id to ShowDetails. Setup must run first, since the rest uses the parts it finds.
 */
#include "shop/ShopViewFeaturedBanner.h"

#include "app/startup/Services.h"
#include "platform/render/Texture.h"
#include "platform/text/Text.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RawImage.h"
#include "shop/BrackenIAPManager.h"
#include "shop/DownloadService.h"
#include "shop/ShopFade.h"
#include "ui/BrackenUIButton.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void ShopViewFeaturedBanner::Setup() {
    _bannerImage = Find<RawImage>("Mask/BannerImage");
    _taglineText = Find<Text>("Tag/TagText");
    _taglineHolder = Find("Tag");
    _buyButton = Find<BrackenUIButton>("BannerBuyButton");
    _buyButtonText = _buyButton->Find<Text>("Label");
    GetNode().SetActive(false);
}

void ShopViewFeaturedBanner::ShowParts(bool shown) {
    _bannerImage->GetNode().SetActive(shown);
    _taglineHolder->SetActive(shown);
    _buyButton->GetNode().SetActive(shown);
}

void ShopViewFeaturedBanner::ShowBanner(const std::vector<BrackenIAP>& featuredPacks) {
    GetNode().SetActive(true);
    ShowParts(false);
    // Done before the requests, since a cached picture may arrive inside the loop.
    _loadedPacks.clear();
    _loadedTextures.clear();
    ++_showing;
    for (const BrackenIAP& pack : featuredPacks) {
        const std::string picture = Path(pack.storeFolder) / "banner.png";
        Log::Info("Downloading banner image  {}", picture);
        // The pack is copied, as the caller's list may be gone when the picture arrives.
        const auto arrived = [this, pack, picture, showing = _showing](AssetPtr<Texture> texture) {
            if (showing != _showing) return;
            _loadedPacks.push_back(pack);
            _loadedTextures.push_back(texture);
            Log::Info("{}", picture);
            BeginShowingBanners();
        };
        Services::DownloadService()->DownloadShopImage(pack.storeId, picture, {this, arrived});
    }
}

void ShopViewFeaturedBanner::BeginShowingBanners() {
    LoadBannerForIndex(0);
    ShowParts(true);
}

void ShopViewFeaturedBanner::LoadBannerForIndex(int) {
    const BrackenIAPManager& store = *Services::IAPManager();
    // The list is not empty here, as the one route in runs just after a pack is added; otherwise
    // the subtraction would wrap.
    size_t i = _loadedPacks.size() - 1;
    currentStoreID = _loadedPacks[i].storeId;
    Log::Info("Banner index {} {} {}", currentStoreID, i, _loadedPacks.size());
    // Walks back from the newest: if a, b and c have loaded and c has left the store, b at index 1
    // is taken. The search ends at index 0 at the latest.
    while (i > 0 && !store.GetIAPData(currentStoreID).isInStore) {
        currentStoreID = _loadedPacks[--i].storeId;
        Log::Info("Banner index {}", currentStoreID);
    }

    const BrackenIAPBannerCopy* const copy = store.copy()->GetBannerCopy(currentStoreID);
    _taglineText->SetText(copy ? copy->bannerTitle : "");
    _buyButtonText->SetText(copy ? copy->bannerButton : "");
    _bannerImage->Texture = _loadedTextures[i];
    _bannerImage->Tint = Color::White().WithAlpha(0);
    ShopFade(_bannerImage, 1, kFadeSeconds);

    // This runs for each picture that arrives, and the handlers would add up to several calls per
    // press.
    _buyButton->Clear();
    Log::Info("LoadBannerForIndex");
    _buyButton->AddButtonPressedHandler(this, &ShopViewFeaturedBanner::HandleBannerButtonPressed);
    Run(DelayRefreshTextBox());
}

Routine ShopViewFeaturedBanner::DelayRefreshTextBox() {
    const std::array<NodeRef, 2> boxes{_taglineHolder, _buyButton};
    for (const NodeRef& box : boxes) {
        // Switched off for a frame and on again to make the boxes fit their new texts, unseen
        // meanwhile.
        box->Get<ContentSizeFitter>()->SetEnabled(false);
        ShopSetAlpha(box->Get<CanvasGroup>(), 0);
    }
    co_await NextFrame();
    for (const NodeRef& box : boxes) {
        box->Get<ContentSizeFitter>()->SetEnabled(true);
        ShopFade(box->Get<CanvasGroup>(), 1, kFadeSeconds);
    }
}

void ShopViewFeaturedBanner::HandleBannerButtonPressed() {
    const std::shared_ptr<BrackenIAPData>& catalogue = Services::IAPManager()->iapData();
    const BrackenIAPFeatureData* const feature = catalogue ? catalogue->GetFeatureData(currentStoreID) : nullptr;
    // Without feature data, or with showDetails unset, a press does nothing.
    if (feature && feature->showDetails) ShowDetails(currentStoreID);
}
