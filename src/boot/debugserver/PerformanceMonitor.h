#pragma once

#include "app/Game.h"

namespace platform {
class Text;
}

namespace Brackenloft::DebugServer {

/// Shows the frame rate and what a frame costs.
class PerformanceMonitor : public Component {
public:
    Ref<Text> Readout;

private:
    void OnEnable() override { Run(Measure()); }
    Routine Measure();

    PLATFORM_COMPONENT(PerformanceMonitor, Component, (Readout))
};

}  // namespace Brackenloft::DebugServer
