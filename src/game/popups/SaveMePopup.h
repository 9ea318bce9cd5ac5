#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

class InGameUIOverlay;
namespace platform {
class Slider;
}

/// After a hit, offers to go on for some stars while a bar runs down. It ends exactly once: paid, declined or timed out.
class SaveMePopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

private:
    void Pay();
    void Decline();

    SaveMePopupVO _vo;
    Ref<Slider> _saveMeBar;
    Ref<InGameUIOverlay> _uiOverlay;

    PLATFORM_COMPONENT(SaveMePopup, BasePopup, ())
};
