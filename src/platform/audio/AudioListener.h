#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The player's ears: nothing is heard without one, or while the app is minimised.
class AudioListener final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppPause(bool paused) override;

    PLATFORM_COMPONENT(AudioListener, Component, ())
};

}  // namespace platform
