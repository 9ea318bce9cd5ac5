/*
 * Fills the list from a data asset, replacing what it held, and tweens the whole list between its
 * resting place and one 300 units lower.
 */
#include "ui/scrolling/ScrollingCarousel.h"

#include "platform/tween/Tween.h"

namespace {

const Vec2 kHiddenOffset{0, -300};

}  // namespace

void ScrollingCarousel::OnCreate() {
    ScrollingList::OnCreate();
    // Read before the shift below, since Show and Hide both aim from it.
    _startPos = GetRectTransform().AnchoredPosition();
    if (HideOnAwake) GetRectTransform().SetAnchoredPosition(_startPos + kHiddenOffset);
}

void ScrollingCarousel::SetData(const AssetPtr<ScrollingCarouselData>& data) {
    if (ItemCount() > 0) RemoveAll();
    for (const auto& item : data->GetItems()) AddItemToList(item);
}

void ScrollingCarousel::Show(float time, Callback<> callback) {
    Tween::AnchorMove(GetNode(), _startPos, time).OnComplete(std::move(callback));
}

void ScrollingCarousel::Hide(float time) {
    Tween::AnchorMove(GetNode(), _startPos + kHiddenOffset, time).Eased(Ease::InQuad);
}
