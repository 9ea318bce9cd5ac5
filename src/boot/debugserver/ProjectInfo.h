#pragma once

#include <mutex>

#include "app/Game.h"

namespace Brackenloft::DebugServer {

/// What the web page shows of the app and the device.
struct ProjectInfo {
    std::string Title, Version, BuildNumber, ScreenWidth, ScreenHeight, DPI;
    std::string graphicsMemory, maxTextureSize, systemMemorySize, currentLanguage, deviceLanguage;

    static ProjectInfo Now();

    PLATFORM_RECORD(ProjectInfo, (Title, Version, BuildNumber, ScreenWidth, ScreenHeight, DPI, graphicsMemory,
                                  maxTextureSize, systemMemorySize, currentLanguage, deviceLanguage))
};

/// What the web page polls. Only the last two fields are ever set.
struct ProjectTickInfo {
    std::string TimeAlive;
    float averageFPS = 0, minFPS = 0, maxFPS = 0, ramReserved = 0, ramAllocated = 0, ramMono = 0, decibels = 0;
    std::string sceneGraph;
    bool methodTriggered = false;
    /// Held to touch `sceneGraph`, which another thread writes.
    std::mutex Mutex;

    PLATFORM_RECORD(ProjectTickInfo, (TimeAlive, averageFPS, minFPS, maxFPS, ramReserved, ramAllocated, ramMono,
                                      decibels, sceneGraph, methodTriggered))
};

}  // namespace Brackenloft::DebugServer
