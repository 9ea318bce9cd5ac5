/*
 * Fills a carousel cell from its entry: the picture comes with `SetData`, the highlight with each
 * count update, and both then pass the entry on to the base class.
 */
#include "hub/hideout/HideoutScrollingListItem.h"

#include "platform/ui/Image.h"
#include "services/content/ImageExtension.h"

void HideoutScrollingListItem::OnCreate() {
    ScrollingListGameObject::OnCreate();
    _image = Find<Image>("Icon");
    _loadingIcon = Find("Loading");
    _highlight = Find("Highlight");
    _highlight->SetActive(false);
}

void HideoutScrollingListItem::SetData(const ListItemPtr& dataItem, int index) {
    // The cast is to a reference, so an entry of another type throws.
    ImageExtension::SetSprite(_image, dynamic_cast<HideoutScrollingListItemData&>(*dataItem).Icon);
    _loadingIcon->SetActive(false);
    ScrollingListGameObject::SetData(dataItem, index);
}

void HideoutScrollingListItem::UpdateItemInCarouselCount(const ListItemPtr& dataItem) {
    _highlight->SetActive(dynamic_cast<HideoutScrollingListItemData&>(*dataItem).HighlightInCarousel);
    ScrollingListGameObject::UpdateItemInCarouselCount(dataItem);
}
