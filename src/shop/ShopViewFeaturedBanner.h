#pragma once

#include "shop/BrackenIAPData.h"

namespace platform {
class RawImage;
class Text;
class Texture;
}  // namespace platform

namespace Brackenloft::UI {
class BrackenUIButton;
}

/// The banner over the shop's carousel, which shows the featured pack whose picture arrived last.
class ShopViewFeaturedBanner : public Component {
public:
    /// Given the store id of the pack whose button was pressed.
    Callback<const std::string&> ShowDetails;

    void Setup();
    void ShowBanner(const std::vector<BrackenIAP>& featuredPacks);

private:
    void ShowParts(bool shown);
    void BeginShowingBanners();
    void LoadBannerForIndex(int index);
    Routine DelayRefreshTextBox();
    void HandleBannerButtonPressed();

    Ref<RawImage> _bannerImage;
    Ref<Text> _taglineText;
    Ref<Node> _taglineHolder;
    Ref<Text> _buyButtonText;
    Ref<BrackenUIButton> _buyButton;
    /// The packs whose picture has arrived, in that order, and those pictures.
    std::vector<BrackenIAP> _loadedPacks;
    std::vector<AssetPtr<Texture>> _loadedTextures;
    std::string currentStoreID;
    /// Counts the calls of `ShowBanner`, so that the pictures of an earlier one are dropped.
    int _showing = 0;

    PLATFORM_COMPONENT(ShopViewFeaturedBanner, Component, ())
};
