/*
 * Keeps track of which finger pressed the control and whether the pointer is inside it, as told by
 * the pointer hooks, and shows the press by swapping sprites if that transition is chosen.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/Image.h"
#include "platform/ui/PointerSystem.h"
#include "platform/ui/UiTree.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return Interactable && GroupState::At(&GetNode()).Interactable;
}

bool Selectable::IsPressed() const {
    // A subclass may keep the release to itself, so the finger is looked for as well.
    return _pressedBy && _pointerInside && PointerSystem::Get().FindPointer(*_pressedBy);
}

Ref<Image> Selectable::GetImage() const {
    return Get<Image>();
}

void Selectable::OnPointerDown(const PointerEvent& pointer) {
    // A press on a control that is switched off leaves no finger on record, so `IsPressed` stays
    // false.
    if (!IsInteractable()) return;
    _pressedBy = pointer.PointerId;
    _pointerInside = true;
    SwapSprite(PressedSprite);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _pressedBy.reset();
    SwapSprite(HighlightedSprite);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _pointerInside = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _pointerInside = false;
}

void Selectable::SwapSprite(const AssetPtr<Sprite>& sprite) {
    const Ref<Image> image = GetImage();
    // A null sprite leaves the image as it is.
    if (Transition == SelectableTransition::SpriteSwap && image && sprite) image->Sprite = sprite;
}

}  // namespace platform
