#pragma once

#include "platform/tween/Tween.h"
#include "progression/missions/Objective.h"

class GameEngine;
namespace platform {
class Image;
class Text;
}  // namespace platform

/// Counts a timed mission down on the HUD, and blinks for its last seconds. Running out does not end the run.
class MissionTimer : public Component {
public:
    /// Stays hidden unless the objective is there and has a limit.
    void Setup(Ref<GameEngine> engine, const std::shared_ptr<Objective>& timedObjective);
    void CompleteTimer();

private:
    void OnCreate() override;
    void UpdateTime(float runTime);

    Ref<GameEngine> _engine;
    Ref<Text> _timeText;
    Ref<Image> _timeIcon;
    Tween _timerTween;
    int _limit = 0;

    PLATFORM_COMPONENT(MissionTimer, Component, ())
};
