#pragma once

#include "platform/ui/Selectable.h"

namespace platform {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
BOOST_DESCRIBE_ENUM(SliderDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

/// A value in a range, shown by a fill and a handle, each optional, that travel across their parents.
class Slider final : public Selectable, public DragHandler {
public:
    Slider() { Transition = SelectableTransition::None; }

    /// Stretched up to the value; if it has a filled image, that is filled instead.
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    SliderDirection Direction = SliderDirection::LeftToRight;
    float MinValue = 0;
    float MaxValue = 1;
    Event<float> ValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnEnable() override { ShowValue(); }
    void OnFieldsChanged() override { ShowValue(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    int Axis() const;
    bool Reversed() const;
    void ShowValue();

    float _value = 0;

    PLATFORM_COMPONENT(Slider, Selectable, (FillRect, HandleRect, Direction, MinValue, MaxValue, ("Value", _value)))
};

}  // namespace platform
