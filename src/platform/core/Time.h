#pragma once

#include "platform/core/Callback.h"

namespace platform {

/// The frame clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kFixedStep = 1.0f / 30;
    /// A longer frame counts as this long.
    static constexpr float kMaxDelta = 0.1f;

    /// The length of this frame; inside a fixed step, of that step.
    static float Delta();
    static float RealDelta();
    static double Now();
    static double RealNow();
    /// Real time without the cap on long frames, for what must keep up with the outside world.
    static double Clock();
    static int64_t Frame();

    static float Scale();
    /// Takes effect from the next frame, and cancels a running ease.
    static void SetScale(float scale);
    /// Eases the scale over real time, cancelling an earlier ease, whose `done` is then never called. The ease ends
    /// with `owner`. `curve` maps 0..1 to 0..1; the default is quadratic out. As a tween's, its time starts at the time
    /// of the frame it is begun in, so it first changes the scale in the next.
    static void EaseScale(const AnyRef& owner, float to, float seconds, Callback<> done = {},
                          float (*curve)(float) = nullptr);
    static void CancelScaleEase();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace platform
