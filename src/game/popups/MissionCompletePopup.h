#pragma once

#include "app/view/BasePopup.h"
#include "game/popups/RunPopupPayloads.h"

/// Celebrates a completed mission with its reward, and hands on by itself after a moment.
class MissionCompletePopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void Close() override;

    /// What it shows for a mission: its reward, or the hero's own picture for a mission that brings none.
    static const AssetReference& RewardPicture(const Mission& mission, const CharacterData& character);

private:
    void ShowReward();

    MissionCompletePopupVO _vo;

    PLATFORM_COMPONENT(MissionCompletePopup, BasePopup, ())
};
