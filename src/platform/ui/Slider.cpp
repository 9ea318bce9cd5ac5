/*
 * Keeps a value within its range and shows it through the anchors of the handle and the fill. A
 * press or drag is measured along the track, the parent of the moving part, and goes through
 * `SetValue`, which clamps, redraws and then tells listeners.
 */
#include "platform/ui/Slider.h"

#include "platform/ui/Image.h"

namespace platform {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 5 on a slider already at its maximum of 1 raises
    // nothing.
    if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::max(MinValue, std::min(value, MaxValue));
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Selectable::OnPointerDown(pointer);
    // The value jumps to the finger on the press, without waiting for a drag.
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    const Ref<RectTransform> moving = HandleRect ? HandleRect : FillRect;
    if (!moving || !IsInteractable()) return;
    const RectTransform& track = RectTransform::Of(*moving->GetNode().Parent());
    const std::optional<Vec2> local = track.ScreenToLocal(pointer.Position);
    if (!local) return;

    // On a track from -50 to 50 a finger at 25 gives 0.75: in a range of 0 to 10 that is 7.5, or
    // 2.5 reversed.
    const float along = InverseLerp(track.GetRect().Min()[Axis()], track.GetRect().Max()[Axis()], (*local)[Axis()]);
    SetValue(Lerp(MinValue, MaxValue, Reversed() ? 1 - along : along));
}

int Slider::Axis() const {
    const bool level = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    return level ? RectTransform::kHorizontal : RectTransform::kVertical;
}

bool Slider::Reversed() const {
    return Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    const float share = InverseLerp(MinValue, MaxValue, _value);
    const float along = Reversed() ? 1 - share : share;
    if (HandleRect) {
        Vec2 min = HandleRect->AnchorMin(), max = HandleRect->AnchorMax();
        // Only the slider's own axis is pinned; the anchors across it stay as they were.
        min[Axis()] = max[Axis()] = along;
        HandleRect->SetAnchors(min, max);
    }
    if (!FillRect) return;

    const Ref<Image> image = FillRect->Get<Image>();
    if (image && image->Fill != ImageFill::None) {
        // The image gets the share unreversed.
        image->FillAmount = share;
        return;
    }
    Vec2 min(0, 0), max(1, 1);
    (Reversed() ? min : max)[Axis()] = along;
    // Reversed, the fill grows from the far end: a share of 0.3 spans 0.7 to 1.
    FillRect->SetAnchors(min, max);
}

}  // namespace platform
