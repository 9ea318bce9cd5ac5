#pragma once

#include "platform/animation/AnimationCurve.h"
#include "runner/track/AbstractScrollable.h"

namespace platform {
class SpriteRenderer;
}

/// Two far skylines that take turns: one sinks into the haze as the track scrolls, while the other rises behind it.
class SkylineAnimation final : public AbstractScrollable {
public:
    /// The shapes of the rise, and of the sinking, over a cycle from 0 to 1.
    AnimationCurve EaseIn;
    AnimationCurve EaseOut;
    Color SkyColor;
    /// Cycles per unit of track.
    float speed = 0.001f;
    Ref<Node> skyline1;
    Ref<Node> skyline2;
    /// Lowered when the run begins, if there is one.
    Ref<Node> SideSkyline;
    float minY = -0.7f;
    float maxY = 0.156f;
    /// Where a skyline rises from.
    float swapY = -0.1f;

    void IntroStarted();
    void Scroll(float delta) override;

private:
    using Sprites = std::vector<Ref<SpriteRenderer>>;

    void Start() override;
    static void Place(Node& skyline, const Sprites& sprites, float y, Color tint, int sortingOrder);

    float _time = 0;
    Sprites _skyline1Sprite;
    Sprites _skyline2Sprite;
    /// It is `skyline1` that sinks.
    bool _up = true;

    PLATFORM_COMPONENT(SkylineAnimation, AbstractScrollable,
                       (EaseIn, EaseOut, SkyColor, speed, skyline1, skyline2, SideSkyline, minY, maxY, swapY))
};
