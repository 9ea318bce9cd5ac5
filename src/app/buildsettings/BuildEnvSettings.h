#pragma once

#include "app/Game.h"

/// A label that only debug builds show.
class BuildEnvSettings : public Component {
public:
    static constexpr const char* BUILD_NUMBER = "####";
    static constexpr const char* SPLIT_APK = "####";

private:
    void OnCreate() override;

    PLATFORM_COMPONENT(BuildEnvSettings, Component, ())
};
