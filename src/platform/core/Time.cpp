/*
 * Advances the game and real clocks once a frame and eases the time scale; the `Time` functions
 * read and change the same `FrameClock`. `BeginFrame` comes first, then `TakeFixedStep` until it
 * returns false, then `StepEase`, whose new scale counts from the next `BeginFrame`.
 */
#include "platform/core/Time.h"

#include "platform/core/FrameClock.h"

namespace platform {
namespace {

constexpr float kRoundingSlack = 1e-4f;

FrameClock& State() {
    return Runtime::Get<FrameClock>();
}

float QuadraticOut(float t) {
    return t * (2 - t);
}

}  // namespace

void FrameClock::BeginFrame(float seconds) {
    ++Frame;
    // At scale 1, a frame of 0.5 s adds 0.1 to real and game time, while `Clock` gains the full
    // 0.5.
    RealDelta = std::clamp(seconds, 0.0f, Time::kMaxDelta);
    Delta = RealDelta * Scale;
    Clock += seconds;
    RealNow += RealDelta;
    Now += Delta;
    _owedToFixedSteps += Delta;
}

bool FrameClock::TakeFixedStep() {
    // At scale 1 with nothing owed, a 0.1 s frame gives three steps; the slack keeps rounding from
    // losing the last.
    InFixedStep = _owedToFixedSteps >= Time::kFixedStep - kRoundingSlack;
    if (InFixedStep) _owedToFixedSteps -= Time::kFixedStep;
    return InFixedStep;
}

void FrameClock::StepEase() {
    if (ScaleEase && !ScaleEase->Owner) ScaleEase.reset();
    // Like a tween, an ease begun in the middle of a frame counts its time from that frame's.
    if (!ScaleEase || ScaleEase->Born == Frame) return;
    Ease& ease = *ScaleEase;
    ease.Elapsed += RealDelta;
    // An ease of zero seconds fails this test, so the division is never by zero.
    if (ease.Elapsed < ease.Seconds - kRoundingSlack) {
        Scale = std::max(0.0f, LerpUnclamped(ease.From, ease.To, ease.Curve(ease.Elapsed / ease.Seconds)));
        return;
    }
    // Copied because `SetScale` destroys the ease; calling it last lets it begin a new one.
    const Callback<> done = ease.Done;
    Time::SetScale(ease.To);
    done();
}

float Time::Delta() {
    return State().InFixedStep ? kFixedStep : State().Delta;
}
float Time::RealDelta() {
    return State().RealDelta;
}
double Time::Now() {
    return State().Now;
}
double Time::RealNow() {
    return State().RealNow;
}
double Time::Clock() {
    return State().Clock;
}
int64_t Time::Frame() {
    return State().Frame;
}
float Time::Scale() {
    return State().Scale;
}

void Time::SetScale(float scale) {
    CancelScaleEase();
    State().Scale = std::max(0.0f, scale);
}

void Time::EaseScale(const AnyRef& owner, float to, float seconds, Callback<> done, float (*curve)(float)) {
    State().ScaleEase = {owner, Scale(), to, seconds, curve ? curve : &QuadraticOut, std::move(done), 0, Frame()};
}

void Time::CancelScaleEase() {
    State().ScaleEase.reset();
}
int Time::TargetFrameRate() {
    return State().TargetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    State().TargetFrameRate = framesPerSecond;
}

}  // namespace platform
