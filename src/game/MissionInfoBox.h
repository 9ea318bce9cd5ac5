#pragma once

#include "progression/missions/Mission.h"

namespace platform {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace platform

/// Shows a hero's mission, a row for each objective, beside the button that starts a run.
class MissionInfoBox : public Component {
public:
    /// Animated, the old mission stays for a moment and fades out first.
    void SetCurrentMission(GameCharacter character, bool animate);
    void ContinueSetMission(GameCharacter character);
    /// For a hero that is not unlocked: no mission, and a button that leads to the shop.
    void ContinueSettingBuyCharacter();
    void SetBuyCharacter() { ContinueSettingBuyCharacter(); }
    void HidePlayButton();
    void ShowPlayButton(bool animate);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void HandleMissionComplete(std::shared_ptr<Mission> mission);
    void HandleMissionRegenerated();
    void MissionService_OnMissionComplete(std::shared_ptr<Mission> mission);
    void ClearRows();
    void AddRow(const Objective& objective);
    void ShowBuyState(bool buying);

    Ref<Text> _missionNumber;
    Ref<Node> _buyNowText;
    Ref<Node> _missionObjective;
    Ref<Node> _missionRunIcon;
    Ref<Node> _shopIcon;
    std::vector<Ref<Node>> _createdMissionObjectives;
    Ref<Node> _continueButton;
    Ref<CanvasGroup> _continueButtonCanvasGroup;
    Ref<RectTransform> _missionInfoRect;
    Ref<CanvasGroup> _infoCanvasGroup;
    /// The pictures of the mission about to show, held until its rows hold them.
    std::vector<platform::AnyAssetPtr> _portraitsAhead;

    PLATFORM_COMPONENT(MissionInfoBox, Component, ())
};
