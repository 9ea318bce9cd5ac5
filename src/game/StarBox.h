#pragma once

#include "app/Game.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

/// Shows the stars in the wallet, and counts to the new total whenever that changes.
class StarBox : public Component {
public:
    float DelayBeforeUpdatingStarTotal = 0;
    /// Where flying stars land.
    Ref<RectTransform> StarIcon;
    /// The number on show.
    int Total = 0;

    void SetTotal();
    void UpdateTotal();

private:
    void OnCreate() override;
    void ShowTotal(int total);

    Ref<Text> _text;
    int _prevTotal = 0;

    PLATFORM_COMPONENT(StarBox, Component, (DelayBeforeUpdatingStarTotal))
};
