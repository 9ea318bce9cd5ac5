#pragma once

#include "app/Game.h"

namespace Brackenloft::UI {

/// Sizes the orthographic game camera on its node for the screen's shape, when created and when asked.
class GameCameraAspectRatioMatcher : public Component {
public:
    static constexpr float REF_SIZE = 7.8f;
    static constexpr float WIDTH_MAX = 5.4f;

    void OnCreate() override { ChangeRatio(); }
    /// Keeps any zoom that was applied since the last time.
    void ChangeRatio();

private:
    int _prevWidth = 0;
    float _prevOrthographicSize = 0;

    PLATFORM_COMPONENT(GameCameraAspectRatioMatcher, Component, ())
};

}  // namespace Brackenloft::UI
