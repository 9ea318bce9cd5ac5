#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

/// Shows while the run is paused: go on, switch music or sounds, or leave.
class PausePopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;
    void OnHideComplete() override;

private:
    void AskWhetherToLeave();

    PausePopupVO _vo;
    bool _shouldResumeGame = true;

    PLATFORM_COMPONENT(PausePopup, BasePopup, ())
};
