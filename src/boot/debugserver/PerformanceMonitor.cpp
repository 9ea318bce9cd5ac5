/*
 * Refreshes a text readout about twice a second for as long as its routine runs. The frame rate is
 * an average over the interval, while the cost and the counts describe just the last frame.
 */
#include "boot/debugserver/PerformanceMonitor.h"

#include "platform/render/Graphics.h"
#include "platform/text/Text.h"

namespace Brackenloft::DebugServer {

Routine PerformanceMonitor::Measure() {
    constexpr float kInterval = 0.5f;
    for (;;) {
        const double start = Time::Clock();
        const int64_t firstFrame = Time::Frame();
        co_await RealSeconds(kInterval);
        const FrameStats frame = Graphics::LastFrame();
        // Divides by the time that really passed, not by kInterval: 33 frames in 0.55 s read as 60
        // fps, not 66.
        Readout->SetText(fmt::format("{:.0f} fps, {:.1f} ms\n{} draws, {} triangles\n{} nodes",
                                     (Time::Frame() - firstFrame) / (Time::Clock() - start),
                                     frame.CpuMilliseconds + frame.GpuMilliseconds, frame.DrawCalls, frame.Triangles,
                                     Scenes::NodeCount()));
    }
}

}  // namespace Brackenloft::DebugServer
