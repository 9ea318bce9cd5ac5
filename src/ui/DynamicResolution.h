#pragma once

#include "app/Game.h"
#include "platform/render/Graphics.h"

/// Trades render resolution for frame time: down at once when a frame is late, up in small steps after many quick ones.
/// The scale and the switches are shared by all instances.
class DynamicResolution : public Component {
public:
    static void Enable() { SystemEnabled = PlatformSupported; }
    static void Disable();
    static void ResetScale();
    static bool IsEnabled() { return SystemEnabled; }
    static bool IsSupportedOnPlatform() { return PlatformSupported; }
    static double GetTargetFramerate() { return DesiredFrameRate; }
    static void SetTargetFramerate(double target);

    /// One frame's step, given the milliseconds that the last frame took to draw, or 0 if that is not known yet.
    void Adapt(double gpuFrameTime);

    /// Reads the timings of the last frame drawn; false on the first frame, whose timings are not in yet.
    bool GetFrameStats();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void SetNewScale(double scaleFactor);

    static constexpr unsigned NumFrameTimings = 1;

    static inline double DesiredFrameRate = 60;
    /// Milliseconds.
    static inline double DesiredFrameTime = 1000 / DesiredFrameRate;
    /// From 0, the lowest resolution, to 1, the full one.
    static inline float CurrentScaleFactor = 1;
    static inline bool SystemEnabled = true;
    static inline bool PlatformSupported = true;
    /// Once one has started.
    static inline bool CanUpdate = false;

    unsigned FrameCount = 0;
    std::array<FrameStats, NumFrameTimings> FrameTimings;
    double GPUFrameTime = 0;
    double CPUFrameTime = 0;
    /// How much longer the last frame took than the one before.
    double GPUTimeDelta = 0;
    unsigned ScaleRaiseCounter = 0;

    PLATFORM_COMPONENT(DynamicResolution, Component, ())
};
