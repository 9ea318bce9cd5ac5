#pragma once

#include "app/view/BaseView.h"
#include "ui/scrolling/ScrollingListItem.h"

namespace platform {
class CanvasGroup;
}

namespace Brackenloft::UI {
class ScrollingList;
}

class ShopViewFeaturedBanner;
class ShopViewPackDetails;
struct ShopViewCarouselItem;

/// The shop: a carousel of packs under a featured banner, and one pack's details. Its payload may name the pack to open
/// on, as a `std::string` or as the "forceStoreID" of a `DeepLinkPayload`.
class ShopView : public BaseView {
public:
    enum class ShopState { Loading, Browsing, ItemDetails };

    Vec2 CarouselBannerPosition, CarouselNoBannerPosition;
    Vec2 PackDetailsBannerPosition, PackDetailsNoBannerPosition;

    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

private:
    Routine ShopLoadingTimeout();
    void LoadCarouselData();
    void RefreshBanner();
    void RefreshCarouselData();
    void ShowCarousel();

    void HandleItemClicked(const ListItemPtr& item, int index);
    void ShowItemDetails(const ShopViewCarouselItem& itemData);
    void ShowDetailsFromBanner(const std::string& storeID);
    void HandleDetailsClosed();
    /// With `refill`, or if it is empty, the carousel is filled first.
    void Browse(bool refill);

    void HandlePrivacyButtonPressed();
    void OverrideBackButton();
    void ExitShopOnClose() { OverrideBackButton(); }

    Ref<ScrollingList> _carousel;
    Ref<CanvasGroup> _carsouselCanvasGroup;
    ShopState _currentState = ShopState::Loading;
    Ref<ShopViewPackDetails> _packDetails;
    Ref<ShopViewFeaturedBanner> _featuredBanner;
    int _cachedCarouselIndex = 0;
    bool _usingBanner = false;
    RoutineHandle _shopLoadTimeoutRoutine;
    std::string _forceStoreID;
    bool _hasCarouselBeenSetup = false;

    PLATFORM_COMPONENT(ShopView, BaseView,
                       (CarouselBannerPosition, CarouselNoBannerPosition, PackDetailsBannerPosition,
                        PackDetailsNoBannerPosition))
};
