/*
 * Weighs each GPU time against the desired frame time, giving the headroom, which is the unused
 * share, and the growth since the reading before. Negative headroom, or growth larger than the
 * headroom, lowers the scale in the same update. Otherwise good frames fill a counter, and a full
 * counter buys one small raise.
 */
#include "ui/DynamicResolution.h"

namespace {

// Reached by 36 frames that got faster, at 10 points each, or 120 steady ones with headroom to
// spare, at 3.
constexpr unsigned ScaleRaiseCounterLimit = 360;
constexpr unsigned ScaleRaiseCounterSmallIncrement = 3;
constexpr unsigned ScaleRaiseCounterBigIncrement = 10;
// These four are shares of the desired frame time.
constexpr double HeadroomThreshold = 0.06;
constexpr double DeltaThreshold = 0.035;
constexpr float ScaleHeadroomClampMin = 0.1f;
constexpr float ScaleHeadroomClampMax = 0.5f;
constexpr float ScaleIncreaseBasis = 0.035f;
constexpr float ScaleIncreaseSmallFactor = 0.25f;
constexpr float ScaleIncreaseBigFactor = 1;
constexpr float MinScaleFactor = 0.5f;
constexpr float MaxScaleFactor = 1;

}  // namespace

void DynamicResolution::Start() {
    if (!Graphics::Available()) SystemEnabled = PlatformSupported = false;
    CanUpdate = true;
}

void DynamicResolution::Update() {
    if (SystemEnabled && CanUpdate && GetFrameStats()) Adapt(FrameTimings.front().GpuMilliseconds);
}

bool DynamicResolution::GetFrameStats() {
    if (FrameCount == 0) {
        FrameCount = 1;
        return false;
    }
    FrameTimings.front() = Graphics::LastFrame();
    if (FrameTimings.front().GpuMilliseconds > 0) CPUFrameTime = FrameTimings.front().CpuMilliseconds;
    return true;
}

void DynamicResolution::OnDestroy() {
    if (SystemEnabled) ResetScale();
}

void DynamicResolution::Adapt(double gpuFrameTime) {
    // A frame whose timing is not in yet leaves the last reading in place.
    if (gpuFrameTime > 0) {
        // The first reading has nothing to be compared with, so the growth stays 0 until the
        // second.
        if (GPUFrameTime != 0) GPUTimeDelta = gpuFrameTime - GPUFrameTime;
        GPUFrameTime = gpuFrameTime;
    }
    if (GPUFrameTime == 0) return;
    const double headroom = 1 - GPUFrameTime / DesiredFrameTime;
    const double growth = GPUTimeDelta / DesiredFrameTime;

    // With 16.67 ms desired, a frame of 20 has headroom -0.2 and takes the scale from 1 to 0.8. A
    // jump from 12 to 15 is still in time, but its growth of 0.18 exceeds the headroom of 0.1, so
    // the scale drops by 0.18 before a frame is late.
    if (headroom < 0 || growth > headroom) {
        ScaleRaiseCounter = 0;
        return SetNewScale(CurrentScaleFactor + (headroom < 0 ? headroom : -growth));
    }
    // A frame that passes neither test leaves the counter where it was.
    if (growth < 0) {
        ScaleRaiseCounter += ScaleRaiseCounterBigIncrement;
    } else if (headroom > HeadroomThreshold && growth < DeltaThreshold) {
        ScaleRaiseCounter += ScaleRaiseCounterSmallIncrement;
    }
    if (ScaleRaiseCounter < ScaleRaiseCounterLimit) return;

    ScaleRaiseCounter = 0;
    // Headroom of 0.3 lies halfway, so the raise is 0.035 * 0.625, about 0.022.
    const float ease = InverseLerp(ScaleHeadroomClampMin, ScaleHeadroomClampMax, static_cast<float>(headroom));
    SetNewScale(CurrentScaleFactor + ScaleIncreaseBasis * Lerp(ScaleIncreaseSmallFactor, ScaleIncreaseBigFactor, ease));
}

void DynamicResolution::SetNewScale(double scaleFactor) {
    CurrentScaleFactor = Clamp01(static_cast<float>(scaleFactor));
    // The factor is not the render scale itself: a factor of 0.8 renders at 0.9.
    Graphics::SetRenderScale(Lerp(MinScaleFactor, MaxScaleFactor, CurrentScaleFactor));
}

void DynamicResolution::ResetScale() {
    SetNewScale(1);
}

void DynamicResolution::Disable() {
    // Without graphics the system is already off, and there is no render scale to reset.
    if (!PlatformSupported) return;
    SystemEnabled = false;
    ResetScale();
}

void DynamicResolution::SetTargetFramerate(double target) {
    DesiredFrameRate = target;
    DesiredFrameTime = 1000 / target;
    ResetScale();
}
