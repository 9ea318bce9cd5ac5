/*
 * Runs the shop screen in three states: loading the catalogue, browsing a carousel, or showing one
 * pack's details. Opening finds the parts, and once shown it loads the store if needed, behind a
 * popup with a timeout. LoadCarouselData then picks the first state: a lone pack or one named by
 * the payload opens its details at once, and otherwise Browse fills and fades in the carousel.
 * Clicks on a cell or the banner lead to the details, and DetailsClosed leads back through Browse.
 * The cached index keeps the player's place.
 */
#include "shop/ShopView.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/startup/Services.h"
#include "app/view/ErrorPopup.h"
#include "app/view/GameUIOverlay.h"
#include "localisation/CMS.h"
#include "services/save/DeepLinkPayload.h"
#include "shop/BrackenIAPManager.h"
#include "shop/ParentsGatePopup.h"
#include "shop/ShopFade.h"
#include "shop/ShopLoadingPopup.h"
#include "shop/ShopViewCarouselGameObject.h"
#include "shop/ShopViewFeaturedBanner.h"
#include "shop/ShopViewPackDetails.h"
#include "ui/BrackenUIButton.h"
#include "ui/scrolling/ScrollingList.h"

class CharacterHubView;

namespace {

using Names = NightveilTrackingEvents;

constexpr float kLoadTimeout = 30;
constexpr float kCarouselInSeconds = 0.1f;
constexpr float kCarouselOutSeconds = 0.3f;

// A plain string wins over a deep link; with neither, or a link lacking the key, no pack is
// forced.
std::string ForcedPackOf(const Payload& payload) {
    if (const std::string* storeID = payload.As<std::string>()) return *storeID;
    const DeepLinkPayload* const link = payload.As<DeepLinkPayload>();
    return link && link->passedParameters.contains("forceStoreID") ? link->passedParameters.at("forceStoreID") : "";
}

}  // namespace

void ShopView::OnShowStart(const Payload& payload) {
    Services::Analytics()->TrackEvent(Names::EVENT_SHOP_OPENED);
    _currentState = ShopState::Loading;
    _carousel = Find<ScrollingList>("UICanvas/SafeArea/Carousel");
    _carsouselCanvasGroup = _carousel->Get<CanvasGroup>();
    _packDetails = Find<ShopViewPackDetails>("UICanvas/SafeArea/PackDetails");
    _packDetails->Setup();
    _featuredBanner = Find<ShopViewFeaturedBanner>("UICanvas/SafeArea/Banner");
    _featuredBanner->Setup();
    _forceStoreID = ForcedPackOf(payload);

    OverrideGoBack({this, &ShopView::OverrideBackButton});
    RequestOverlay<GameUIOverlay>({this, [](GameUIOverlay& ui) { ui.SetButtonsEnabled(true, false, false); }});
    _carousel->Init();
    BaseView::OnShowStart(payload);
}

void ShopView::OnShowComplete() {
    BaseView::OnShowComplete();
    Log::Info("show complete");
    // Subscribed before the load can begin, so that its announcement is not missed; OnHideStart
    // takes it off again.
    Services::IAPManager()->StoreSetupComplete.Add(this, &ShopView::LoadCarouselData);
    if (Services::IAPManager()->storeLoaded()) {
        LoadCarouselData();
    } else {
        // The load starts only after the popup has finished showing, so the announcement that
        // closes the popup comes once it is fully up.
        RequestPopup<ShopLoadingPopup>({this, [](ShopLoadingPopup& popup) {
                                            popup.ShowComplete = [] { Services::IAPManager()->LoadStoreData(); };
                                        }});
        _shopLoadTimeoutRoutine = Run(ShopLoadingTimeout());
    }
    GetButtonForName("PrivacyLink")->AddButtonPressedHandler(this, &ShopView::HandlePrivacyButtonPressed);
}

void ShopView::OnHideStart() {
    Services::IAPManager()->StoreSetupComplete.Remove(this, &ShopView::LoadCarouselData);
    BaseView::OnHideStart();
}

Routine ShopView::ShopLoadingTimeout() {
    // Passed only if LoadCarouselData has not stopped the routine within the 30 seconds; closing
    // the error then leaves the shop for the hub.
    co_await Seconds(kLoadTimeout);
    RequestPopupClose<ShopLoadingPopup>();
    Log::Info("FAILED - SHOP LOAD TIMEOUT");
    RequestPopup<ErrorPopup>(ErrorPopupVO{Strings::purchase_error_body, {this, &ShopView::ExitShopOnClose}});
}

void ShopView::LoadCarouselData() {
    RequestPopupClose<ShopLoadingPopup>();
    _shopLoadTimeoutRoutine.Stop();
    // Comes before ForceShow, which puts the panel at the rest position that this sets.
    RefreshBanner();

    const std::vector<BrackenIAP> packs = Services::IAPManager()->GetInStoreIAPs();
    const bool onlyOne = packs.size() == 1;
    // The catalogue may be announced more than once.
    _carousel->ItemClicked.RemoveOwnedBy(this);
    if (!onlyOne) _carousel->ItemClicked.Add(this, &ShopView::HandleItemClicked);

    const BrackenIAP pack = onlyOne ? packs.front() : Services::IAPManager()->GetIAPData(_forceStoreID);
    // A lone pack opens whatever its flags say. With several, a named pack opens only if it is
    // both available and in store; otherwise the shop falls back to browsing.
    if (!onlyOne && (_forceStoreID.empty() || !pack.isAvailable || !pack.isInStore)) return Browse(true);

    _packDetails->ForceShow(pack, !onlyOne);
    ShopSetAlpha(_carsouselCanvasGroup, 0);
    _currentState = ShopState::ItemDetails;
    _packDetails->DetailsClosed = {this, [this] {
                                       Log::Info("DETAILS CLOSED");
                                       Browse(true);
                                   }};
}

void ShopView::Browse(bool refill) {
    _currentState = ShopState::Browsing;
    // Drops DetailsClosed as it closes; if kept, that callback would call Browse again at the end
    // of each closing fade.
    _packDetails->CloseDetails();
    if (refill) RefreshBanner();
    // The empty check serves a shop opened on a forced pack: its carousel is still unfilled if the
    // banner then opens another pack and that one is closed.
    if (refill || _carousel->ItemCount() == 0) RefreshCarouselData();
    ShowCarousel();
}

void ShopView::RefreshBanner() {
    BrackenIAPManager& store = *Services::IAPManager();
    std::vector<BrackenIAP> featured;
    for (const BrackenIAP& pack : store.GetInStoreIAPs()) {
        const bool isFeatured = store.iapData()->IsFeatured(pack.storeId);
        Log::Info("REFRESHING BANNER FEATURED LIST {} {}", isFeatured ? "True" : "False", pack.storeId);
        if (isFeatured) featured.push_back(store.GetIAPData(pack.storeId));
    }

    _usingBanner = !featured.empty();
    if (_usingBanner) {
        _featuredBanner->ShowBanner(featured);
        _featuredBanner->ShowDetails = {this, &ShopView::ShowDetailsFromBanner};
    } else {
        _featuredBanner->GetNode().SetActive(false);
    }
    _carousel->GetRectTransform().SetAnchoredPosition(_usingBanner ? CarouselBannerPosition : CarouselNoBannerPosition);
    const Vec2 details = _usingBanner ? PackDetailsBannerPosition : PackDetailsNoBannerPosition;
    _packDetails->ResetStartPosition(details.x, details.y, 0);
}

void ShopView::RefreshCarouselData() {
    _carousel->RemoveAll();
    _cachedCarouselIndex = 0;
    for (const BrackenIAP& pack : Services::IAPManager()->GetInStoreIAPs()) {
        // Bundles get no cell, so cell indexes can differ from positions in the store's list.
        if (pack.isBundle) continue;
        Log::Info("Checking if can force store ID {} {}", pack.storeId, _forceStoreID);
        if (pack.storeId == _forceStoreID) {
            // The count before adding is the index the new cell will get: with two cells in place,
            // the forced pack becomes index 2.
            _cachedCarouselIndex = _carousel->ItemCount();
            // Used up here, so a later refill starts at the first cell again.
            _forceStoreID.clear();
        }
        _carousel->AddItemToList(std::make_shared<ShopViewCarouselItem>(pack));
    }
    Log::Info("Forcing a jump to index {}", _cachedCarouselIndex);
    if (_carousel->ItemCount() > 0) _carousel->JumpToItem(_cachedCarouselIndex);
}

// Until the list has first reported that its canvas settled, the carousel stays invisible; later
// showings fade in at once.
void ShopView::ShowCarousel() {
    ShopSetAlpha(_carsouselCanvasGroup, 0);
    if (_carousel->ItemCount() > 0) _carousel->JumpToItem(_cachedCarouselIndex);
    if (_hasCarouselBeenSetup) return void(ShopFade(_carsouselCanvasGroup, 1, kCarouselInSeconds));
    // Browse may run again before the first settling, and the handlers would otherwise pile up.
    _carousel->EventOnCanvasSettled.Clear();
    _carousel->EventOnCanvasSettled.Add(this, [this] {
        if (_currentState == ShopState::Browsing) ShopFade(_carsouselCanvasGroup, 1, kCarouselInSeconds);
        _hasCarouselBeenSetup = true;
    });
}

void ShopView::HandleItemClicked(const ListItemPtr& item, int index) {
    const auto pack = std::dynamic_pointer_cast<ShopViewCarouselItem>(item);
    // Drops a second click that lands while the list is still fading out.
    if (!pack || _currentState != ShopState::Browsing) return;
    _currentState = ShopState::ItemDetails;
    _cachedCarouselIndex = index;
    ShopFade(_carsouselCanvasGroup, 0, kCarouselOutSeconds);
    ShowItemDetails(*pack);
}

void ShopView::ShowItemDetails(const ShopViewCarouselItem& itemData) {
    Services::Analytics()->TrackEvent(Names::EVENT_SHOP_PACK_VIEWED_DESCRIPTION, Names::PARAM_SHOP_PACK_ID,
                                      itemData.IAPData.storeId);
    _packDetails->Show(itemData.IAPData);
    _packDetails->DetailsClosed = {this, &ShopView::HandleDetailsClosed};
}

void ShopView::ShowDetailsFromBanner(const std::string& storeID) {
    // The only pack of a shop is open already, and must stay unclosable.
    if (Services::IAPManager()->GetInStoreIAPs().size() == 1) return;
    _packDetails->Show(Services::IAPManager()->GetIAPData(storeID));
    _currentState = ShopState::ItemDetails;
    ShopFade(_carsouselCanvasGroup, 0, kCarouselOutSeconds);
    // Browse(false) keeps the cells, and as no index was saved here, the list returns to the place
    // last remembered.
    _packDetails->DetailsClosed = {this, [this] { Browse(false); }};
}

void ShopView::HandleDetailsClosed() {
    Log::Info("DETAILS CLOSED");
    Browse(false);
}

void ShopView::HandlePrivacyButtonPressed() {
    Log::Info("Showing parents gate 3");
    RequestPopup<ParentsGatePopup>(ParentsGateVO{.URLToOpen = Services::CMS()->GetText(Strings::privacy_policy_url)});
}

void ShopView::OverrideBackButton() {
    RequestView<CharacterHubView>();
}
