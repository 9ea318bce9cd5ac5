/*
 * Trades two skylines as the track scrolls: the front one sinks and takes on the sky colour while
 * the back one rises untinted. `_time` measures one trade from 0 to 1, and `_up` tells which
 * skyline is in front. The sprites are collected before the component registers for scrolling, as
 * each scroll call tints them.
 */
#include "runner/effects/scenery/SkylineAnimation.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kSideDrop = 3;
constexpr float kSideDropSeconds = 1;
constexpr int kFrontOrder = 0;
constexpr int kBackOrder = -2;

}  // namespace

void SkylineAnimation::Start() {
    _skyline1Sprite = skyline1->GetAllInChildren<SpriteRenderer>();
    _skyline2Sprite = skyline2->GetAllInChildren<SpriteRenderer>();
    Register();
}

void SkylineAnimation::IntroStarted() {
    if (SideSkyline) Tween::LocalMoveY(SideSkyline, -kSideDrop, kSideDropSeconds).Relative().Eased(Ease::InOutQuad);
}

void SkylineAnimation::Scroll(float delta) {
    // With a speed of 0.01, the deltas have to add up to more than 100 for one trade.
    _time += speed * delta;
    const float sunk = EaseOut.Evaluate(_time);
    Place(_up ? *skyline1 : *skyline2, _up ? _skyline1Sprite : _skyline2Sprite, Lerp(maxY, minY, sunk),
          Lerp(Color::White(), SkyColor, sunk), kFrontOrder);
    Place(_up ? *skyline2 : *skyline1, _up ? _skyline2Sprite : _skyline1Sprite, Lerp(swapY, maxY, EaseIn.Evaluate(_time)),
          Color::White(), kBackOrder);
    if (_time <= 1) return;
    _time = 0;
    // The skyline that has just sunk goes behind at the next call, where its height runs from
    // `swapY` to `maxY`.
    _up = !_up;
}

void SkylineAnimation::Place(Node& skyline, const Sprites& sprites, float y, Color tint, int sortingOrder) {
    skyline.SetLocalPosition({skyline.LocalPosition().x, y, 0});
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        sprite->Tint = tint;
        sprite->SortingOrder = sortingOrder;
    }
}
