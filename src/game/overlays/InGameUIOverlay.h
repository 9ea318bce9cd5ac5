#pragma once

#include "app/view/BaseOverlay.h"

class MissionInfoBox;
class StarBox;

/// The mission box, the star box and the pause button over a run. The run screen and its popups say when each shows.
class InGameUIOverlay : public BaseOverlay {
public:
    static constexpr float kQuickly = 0.1f;

    void OnShowStart(const Payload& payload) override;
    void OnHideStart() override;
    void OnAppPause(bool paused) override;

    // The boxes slide in real time.
    void Show(bool mission, bool stars);
    void Hide(bool mission, bool stars, float animTime = kQuickly, float delay = 0);

    void ShowPauseButton();
    void HidePauseButton();
    bool IsPauseButtonShown() const;
    /// While the run cannot pause, its button stays in place but fades and stops taking taps.
    void SetPauseRefused(bool refused);
    void SetPauseCallback(Callback<> action) { _pauseButtonCallback = std::move(action); }

    Vec3 StarBoxPosition() const;
    void SetStarBoxDelay(float delay);

    void UpdateMission();
    void ShowMissionPlayButton();
    void HideMissionPlayButton();
    /// What the play button does, once.
    void OverrideMissionStartCallback(Callback<> action) { _missionStartCallback = std::move(action); }

private:
    Ref<MissionInfoBox> _missionBox;
    Ref<StarBox> _starBox;
    Ref<BrackenUIButton> _pauseButton;
    float _missionBoxShownY = 0;
    float _starBoxShownY = 0;
    bool _hiding = false;
    bool _pauseRefused = false;
    Callback<> _missionStartCallback;
    Callback<> _pauseButtonCallback;

    PLATFORM_COMPONENT(InGameUIOverlay, BaseOverlay, ())
};
