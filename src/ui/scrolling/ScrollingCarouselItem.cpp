/*
 * Dresses a reusable cell with its item's picture and switches the two backings behind it. SetData
 * can run again for another item, so it sets pictures and positions afresh; the selection and drag
 * calls toggle the backings before handing on to the base class.
 */
#include "ui/scrolling/ScrollingCarouselItem.h"

#include "platform/ui/Image.h"
#include "services/content/ImageExtension.h"
#include "ui/scrolling/ScrollingCarouselData.h"

namespace {

constexpr float kHighlightScale = 1.25f;

}  // namespace

void ScrollingCarouselItem::OnCreate() {
    ScrollingListGameObject::OnCreate();
    _image = Find<Image>("Icon");
    if (DropShadow) _shadowPos = DropShadow->GetRectTransform().AnchoredPosition();
    if (Highlight) Highlight->GetNode().SetActive(false);
}

void ScrollingCarouselItem::SetData(const ListItemPtr& dataItem, int) {
    // Throws std::bad_cast for an item of another type.
    const AssetReference& picture = dynamic_cast<ScrollingCarouselDataItem&>(*dataItem).Image;
    _image = Find<Image>("Icon");
    ImageExtension::SetSprite(_image, picture);
    if (const Ref<Node> loadingIcon = Find("Loading")) loadingIcon->SetActive(false);

    if (DropShadow) PutBehindIcon(DropShadow, picture).SetAnchoredPosition(_shadowPos);
    if (Highlight) {
        RectTransform& rect = PutBehindIcon(Highlight, picture);
        // Copied after the reparenting, so that both positions are measured in the same parent. An
        // icon 100 wide gets a highlight 125 wide.
        rect.SetAnchoredPosition(_image->GetRectTransform().AnchoredPosition());
        rect.SetSize(_image->GetRectTransform().Size() * kHighlightScale);
    }
    GetNode().SetActive(true);
}

RectTransform& ScrollingCarouselItem::PutBehindIcon(Ref<Image> backing, const AssetReference& picture) {
    ImageExtension::SetSprite(backing, picture);
    backing->GetNode().SetParent(_image->GetNode().Parent(), Keep::Local);
    // The first sibling is drawn first, beneath the icon. SetData moves the highlight last, so it
    // ends up beneath the shadow too.
    backing->GetNode().SetSiblingIndex(0);
    return backing->GetRectTransform();
}

void ScrollingCarouselItem::ShowBackings(bool shadow, bool highlight) {
    if (DropShadow) DropShadow->GetNode().SetActive(shadow);
    if (Highlight) Highlight->GetNode().SetActive(highlight);
}

void ScrollingCarouselItem::AnimateSelection(bool selected) {
    ShowBackings(!selected, selected);
    ScrollingListGameObject::AnimateSelection(selected);
}

void ScrollingCarouselItem::DraggedOutOfList() {
    ShowBackings(false, false);
    ScrollingListGameObject::DraggedOutOfList();
}

void ScrollingCarouselItem::ItemPutBack(Vec3 targetPosition, Callback<> completed) {
    // Both backings stay on until AnimateSelection picks one.
    ShowBackings(true, true);
    ScrollingListGameObject::ItemPutBack(targetPosition, std::move(completed));
}
