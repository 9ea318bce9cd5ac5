/*
 * Draws one reusable cell of the shop's carousel. SetData gives the cell a pack: its title and
 * kind are set at once, while the picture is requested and a spinner stands in for it. _storeId
 * remembers which pack the cell holds, and that decides both whether to hide the old picture and
 * whether an arriving one is still wanted.
 */
#include "shop/ShopViewCarouselGameObject.h"

#include "app/startup/Services.h"
#include "platform/render/Texture.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "services/content/ImageExtension.h"
#include "shop/DownloadService.h"
#include "shop/ShopFade.h"

namespace {

constexpr float kIconScale = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void ShopViewCarouselGameObject::OnCreate() {
    ScrollingListGameObject::OnCreate();
    _icon = Find<RawImage>("Mask/Icon");
    _title = Find<Text>("PackTitle/Title");
    _loadingSpinnerCanvasGroup = Find<CanvasGroup>("Loading");
    _iconCanvasGroup = _icon->Get<CanvasGroup>();
    _typeIcon = Find<Image>("PackType/Image");
    _iconCanvasGroup->Alpha = 0;
}

void ShopViewCarouselGameObject::SetData(const ListItemPtr& dataItem, int index) {
    ScrollingListGameObject::SetData(dataItem, index);
    // The reference cast throws on an item that is not a ShopViewCarouselItem, so the list must
    // hold no other kind.
    const BrackenIAP& pack = dynamic_cast<const ShopViewCarouselItem&>(*dataItem).IAPData;
    _title->SetText(pack.storeTitle);
    Log::Info("Loading icon type {}", pack.typeIcon);
    ImageExtension::SetSprite(_typeIcon, pack.typeIcon);

    // A cell is used again for other packs, and must never show the picture of an earlier one.
    if (std::exchange(_storeId, pack.storeId) != pack.storeId) {
        ShopSetAlpha(_iconCanvasGroup, 0);
        ShopSetAlpha(_loadingSpinnerCanvasGroup, 1);
    }
    Services::DownloadService()->DownloadShopImage(pack.storeId, Path(pack.storeFolder) / "icon.png",
                                                   {this, [this, asked = _storeId](AssetPtr<Texture> texture) {
                                                        // If the cell has moved from pack A to pack B, A's
                                                        // late picture no longer matches and is dropped.
                                                        if (asked == _storeId) HandleImageLoaded(texture);
                                                    }});
}

void ShopViewCarouselGameObject::HandleImageLoaded(AssetPtr<Texture> texture) {
    _icon->Texture = texture;
    // Shown at half its pixel size: 512 by 256 becomes 256 by 128.
    _icon->GetRectTransform().SetSize(texture->Size() * kIconScale);
    ShopFade(_loadingSpinnerCanvasGroup, 0, kFadeSeconds);
    ShopFade(_iconCanvasGroup, 1, kFadeSeconds);
}

const std::string& ShopViewCarouselGameObject::Name() const {
    return _title->GetText();
}
