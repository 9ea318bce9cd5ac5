#include "ui/scrolling/ScrollingListGameObject.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace Brackenloft::UI {
namespace {

constexpr Color kUnavailable{0, 0, 0, 0.5f};
constexpr float kPopUpSeconds = 0.5f;
constexpr float kDropSeconds = 0.15f;

}  // namespace

void ScrollingListGameObject::OnCreate() {
    Rect = RectTransform::Of(GetNode());
    _image = Get<Image>();
}

void ScrollingListGameObject::SetData(const ListItemPtr& dataItem, int index) {
    Index = index;
    UpdateItemInCarouselCount(dataItem);
}

void ScrollingListGameObject::UpdateItemInCarouselCount(const ListItemPtr& dataItem) {
    Log::Info("Amount in carousel {}", dataItem->AmountInCarousel);
    ToggleAvailable(dataItem->AmountInCarousel != 0);
}

void ScrollingListGameObject::ToggleAvailable(bool toggle) {
    if (_image) _image->Tint = toggle ? Color::White() : kUnavailable;
}

void ScrollingListGameObject::SetSelected(bool selected) {
    if (selected == _selected) return;
    AnimateSelection(selected);
    _selected = selected;
}

void ScrollingListGameObject::AnimateSelection(bool) {
    if (_initScale == Vec3(0)) _initScale = GetNode().LocalScale();
    Tween::KillAll(&GetNode(), Finish::Yes);
}

void ScrollingListGameObject::DraggedOutOfList() {
    GetNode().SetLocalScale(Vec3(0));
    Tween::Scale(GetNode(), 1, kPopUpSeconds).Eased(Ease::OutBack);
}

void ScrollingListGameObject::DroppedItem(Callback<> completed) {
    Tween::Scale(GetNode(), 0, kDropSeconds).Eased(Ease::InQuad).OnComplete(std::move(completed));
}

void ScrollingListGameObject::ItemPutBack(Vec3 targetPosition, Callback<> completed) {
    Tween::Move(GetNode(), targetPosition, kDropSeconds).Eased(Ease::InQuad).OnComplete(std::move(completed));
}

}  // namespace Brackenloft::UI
