#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

class InGameUIOverlay;
namespace platform {
class Sprite;
}  // namespace platform

/// The results of a run. It flies the stars into the wallet, and leads to the hub or straight into the next run.
class RunCompletePopup : public BasePopup {
public:
    /// The home button's face in the tutorial, where going home is the next step rather than the way out.
    AssetPtr<Sprite> TutorialHomeSprite;

    void OnShowStart(const Payload& payload) override;

private:
    void ShowFigure(const std::string& name, int value, int best, float delay);
    void TakeOverOverlay(InGameUIOverlay& overlay);
    void FlyStars();
    void LeaveToHub();
    void StartNextMission();
    void CloseWithOverlay();

    RunCompleteVO _vo;
    Ref<InGameUIOverlay> _uiOverlay;

    PLATFORM_COMPONENT(RunCompletePopup, BasePopup, (TutorialHomeSprite))
};
