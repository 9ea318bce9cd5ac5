#pragma once

/// The frame rates that the app may ask for.
struct AppConfig {
    static constexpr int TARGET_HIGH_FRAMERATE = 60;
    static constexpr int TARGET_LOW_FRAMERATE = 30;
};
