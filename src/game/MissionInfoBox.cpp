/*
 * Shows either a hero's mission or an offer to buy the hero, in one panel that both states share.
 * `ShowBuyState` wipes the old rows, switches the parts that differ and fades the panel in; the
 * mission path then fills the rows afresh from the mission service. The service's events, heard
 * while the box is enabled, tick the rows or refill them. An animated change puts a fade-out
 * before the same steps.
 */
#include "game/MissionInfoBox.h"

#include "app/startup/Services.h"
#include "game/MissionDisplay.h"
#include "game/SelectedHero.h"
#include "game/Smooth.h"
#include "localisation/Strings.h"
#include "platform/render/TemplatePictures.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "progression/missions/MissionService.h"

namespace {

// The info panel gives up 100 units of width while the start button stands beside it.
const Vec2 kWideInfo{300, 100};
const Vec2 kNarrowInfo{200, 100};
constexpr float kFadeSeconds = 0.3f;
constexpr float kLingerSeconds = 1;
constexpr float kButtonSeconds = 0.2f;

void ShowIfPresent(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void MissionInfoBox::OnCreate() {
    _missionNumber = Find<Text>("Info/MissionNumber/MissionTitle");
    _buyNowText = Find("Info/BuyNowText");
    // This row belongs to the scene and shows the first objective. The rows for the others are
    // copied from it, so it is hidden at times but must outlive them.
    _missionObjective = Find("Info/MissionInfo/MissionObjective");
    _missionRunIcon = Find("StartRunButton/Icons/Icon");
    _shopIcon = Find("StartRunButton/Icons/ShopIcon");
    _continueButton = Find("StartRunButton");
    _continueButtonCanvasGroup = _continueButton->Get<CanvasGroup>();
    _missionInfoRect = Find<RectTransform>("Info");
    _infoCanvasGroup = Find<CanvasGroup>("Info");
    _missionInfoRect->SetSizeDelta(kWideInfo);
    ClearRows();
}

void MissionInfoBox::OnEnable() {
    Services::MissionService()->OnMissionComplete.Add(this, &MissionInfoBox::HandleMissionComplete);
    Services::MissionService()->OnMissionRegenerated.Add(this, &MissionInfoBox::HandleMissionRegenerated);
}

void MissionInfoBox::OnDisable() {
    const Ref<MissionService> missions = Services::MissionService();
    if (!missions) return;
    missions->OnMissionComplete.Remove(this, &MissionInfoBox::HandleMissionComplete);
    missions->OnMissionRegenerated.Remove(this, &MissionInfoBox::HandleMissionRegenerated);
}

void MissionInfoBox::Start() {
    SetCurrentMission(SelectedHero::Name(), false);
    // In a run the completed mission stays on show, ticked; on the hub the next one takes its place at once.
    if (GetNode().GetScene()->Name() != "CharacterHubView") return;
    Services::MissionService()->OnMissionComplete.Add(this, &MissionInfoBox::MissionService_OnMissionComplete);
}

void MissionInfoBox::SetCurrentMission(GameCharacter character, bool animate) {
    Log::Info("Updating Set Current Mission");
    if (!animate) return ContinueSetMission(character);
    // The next mission's villain is read while the old mission fades.
    _portraitsAhead = MissionDisplay::VillainPortraitsOf(*Services::MissionService()->GetOrGenerateMission(character));
    RunTask(ReadPicturesAheadAsTheyCome(_portraitsAhead, /*inPerspective=*/false));
    // The rows change when the panel has faded out, about 1.3 seconds after the call: 1 second of
    // delay and 0.3 of fading. `character` is captured by value, so a later choice of hero does
    // not alter this step.
    Smooth(Tween::Fade(_infoCanvasGroup, 0, kFadeSeconds)).Delay(kLingerSeconds).OnComplete(this, [this, character] {
        ContinueSetMission(character);
    });
}

void MissionInfoBox::ContinueSetMission(GameCharacter character) {
    // Comes first, since it destroys the copied rows; after the loop it would take the new ones
    // away.
    ShowBuyState(false);
    const std::shared_ptr<Mission> mission = Services::MissionService()->GetOrGenerateMission(character);
    // A sub-objective's row follows its parent's. Two objectives, the first with a sub-objective,
    // give three rows: the scene's own, a copy for the sub-objective and a copy for the second
    // objective.
    for (const std::shared_ptr<Objective>& objective : mission->Objectives()) {
        if (objective == mission->Objectives().front()) {
            MissionDisplay::FillRow(*_missionObjective, *objective);
        } else {
            AddRow(*objective);
        }
        if (const std::shared_ptr<Objective> sub = objective->SubObjective()) AddRow(*sub);
    }
    // With four missions completed the heading says 5.
    MissionDisplay::SetMissionHeading(*_missionNumber, Strings::mission, MissionDisplay::NextMissionNumber(character));
    _portraitsAhead.clear();
}

void MissionInfoBox::ContinueSettingBuyCharacter() {
    ShowBuyState(true);
}

void MissionInfoBox::ShowBuyState(bool buying) {
    ClearRows();
    _missionObjective->SetActive(!buying);
    _missionNumber->GetNode().SetActive(!buying);
    ShowIfPresent(_missionRunIcon, !buying);
    ShowIfPresent(_shopIcon, buying);
    ShowIfPresent(_buyNowText, buying);
    Smooth(Tween::Fade(_infoCanvasGroup, 1, kFadeSeconds));
}

void MissionInfoBox::ClearRows() {
    ShowIfPresent(_missionObjective->Find("Tick"), false);
    // The list is emptied before the first row goes, so it never holds a destroyed row.
    for (const Ref<Node>& row : std::exchange(_createdMissionObjectives, {})) row->DestroyImmediate();
}

void MissionInfoBox::AddRow(const Objective& objective) {
    _createdMissionObjectives.push_back(MissionDisplay::AddRow(*_missionObjective, objective));
}

void MissionInfoBox::HidePlayButton() {
    _continueButton->SetActive(false);
    Get<RectTransform>()->SetAnchoredX(0);
    _missionInfoRect->SetSizeDelta(kWideInfo);
}

void MissionInfoBox::ShowPlayButton(bool animate) {
    _continueButton->SetActive(true);
    if (!animate) return _missionInfoRect->SetSizeDelta(kNarrowInfo);
    Smooth(Tween::SizeDelta(_missionInfoRect, kNarrowInfo, kButtonSeconds));
    // Set before the fade so that the button comes in from nothing, whatever alpha it had.
    _continueButtonCanvasGroup->Alpha = 0;
    Smooth(Tween::Fade(_continueButtonCanvasGroup, 1, kButtonSeconds));
}

// Ticks every row, those of sub-objectives too, without looking at single objectives.
void MissionInfoBox::HandleMissionComplete(std::shared_ptr<Mission>) {
    ShowIfPresent(_missionObjective->Find("Tick"), true);
    for (const Ref<Node>& row : _createdMissionObjectives) ShowIfPresent(row->Find("Tick"), true);
}

void MissionInfoBox::HandleMissionRegenerated() {
    ContinueSetMission(SelectedHero::Name());
}

void MissionInfoBox::MissionService_OnMissionComplete(std::shared_ptr<Mission>) {
    SetCurrentMission(SelectedHero::Name(), false);
}
