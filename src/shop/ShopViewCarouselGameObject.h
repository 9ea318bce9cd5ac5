#pragma once

#include "shop/BrackenIAPData.h"
#include "ui/scrolling/ScrollingListGameObject.h"

namespace platform {
class CanvasGroup;
class RawImage;
class Text;
class Texture;
}  // namespace platform

/// A pack in the shop's carousel.
struct ShopViewCarouselItem : ScrollingListItem {
    explicit ShopViewCarouselItem(BrackenIAP pack) : IAPData(std::move(pack)) { AmountInCarousel = kUnlimited; }

    BrackenIAP IAPData;
};

/// A cell of the shop's carousel: a pack's title, kind and picture.
class ShopViewCarouselGameObject : public ScrollingListGameObject {
public:
    void OnCreate() override;
    void SetData(const ListItemPtr& dataItem, int index) override;
    const std::string& Name() const;

private:
    void HandleImageLoaded(AssetPtr<Texture> texture);

    Ref<RawImage> _icon;
    Ref<Text> _title;
    Ref<CanvasGroup> _loadingSpinnerCanvasGroup;
    Ref<CanvasGroup> _iconCanvasGroup;
    Ref<Image> _typeIcon;
    std::string _storeId;

    PLATFORM_COMPONENT(ShopViewCarouselGameObject, ScrollingListGameObject, ())
};
