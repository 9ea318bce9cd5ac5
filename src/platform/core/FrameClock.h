#pragma once

#include "platform/core/Runtime.h"

namespace platform {

/// The state behind `Time`, which the runtime advances.
class FrameClock : public System {
public:
    /// A running ease of the time scale.
    struct Ease {
        AnyRef Owner;
        float From, To, Seconds;
        float (*Curve)(float);
        Callback<> Done;
        float Elapsed = 0;
        /// The frame it was begun in, which it does not advance in.
        int64_t Born = 0;
    };

    void BeginFrame(float seconds);
    /// Uses up one fixed step, if one is due.
    bool TakeFixedStep();
    void StepEase();

    int64_t Frame = 0;
    double Now = 0, RealNow = 0, Clock = 0;
    float Delta = 0, RealDelta = 0;
    float Scale = 1;
    bool InFixedStep = false;
    int TargetFrameRate = 30;
    std::optional<Ease> ScaleEase;

private:
    float _owedToFixedSteps = 0;
};

}  // namespace platform
