#pragma once

#include "app/view/BaseOverlay.h"

namespace platform {
class CanvasGroup;
}

/// Ticks off a mission that was completed in mid-run, then stops time and asks whether to finish or to run on.
class MissionCompleteInGameOverlay : public BaseOverlay {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;

    void ShowContinueMissionPopup();

private:
    void SlowDown();
    void CompleteMission();
    void ContinueRun();
    void Answer(bool finish);

    Ref<CanvasGroup> _missionCompleteCanvasGroup;
    Ref<CanvasGroup> _continueMissionCanvasGroup;
    Vec2 _continueMissionStartPosition;
    Callback<bool> _exitMissionCallback;

    PLATFORM_COMPONENT(MissionCompleteInGameOverlay, BaseOverlay, ())
};
