/*
 * Works in two stages: showing the overlay fades in the panel with its ticked objectives, and
 * ShowContinueMissionPopup later slows time to a stop and slides in the question. Both buttons
 * meet in Answer, which fades everything out and passes the choice on. The time scale is global,
 * so each button handler sets it running again before the overlay goes. OnShowStart has to come
 * first, because it stores the callback and the question's resting place.
 */
#include "game/overlays/MissionCompleteInGameOverlay.h"

#include "game/MissionDisplay.h"
#include "game/SelectedHero.h"
#include "game/Smooth.h"
#include "game/overlays/MissionCompleteOverlayVO.h"
#include "localisation/Strings.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/BrackenUIButton.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kTickSeconds = 0.3f;
constexpr float kTickStartScale = 2;
constexpr float kSlowDownDelay = 0.3f;
constexpr float kTimeEaseSeconds = 0.5f;
constexpr float kQuestionDelay = 0.5f;
constexpr float kQuestionDrop = 500;

void StampTick(Node& row) {
    const Ref<CanvasGroup> tick = row.Find<CanvasGroup>("Tick");
    tick->GetNode().SetLocalScale(Vec3(kTickStartScale));
    tick->Alpha = 0;
    // The tick waits 0.3 seconds, then shrinks from double size onto the row, landing at 0.6.
    Smooth(Tween::Scale(tick, 1, kTickSeconds)).Delay(kTickSeconds);
    Smooth(Tween::Fade(tick, 1, kTickSeconds)).Delay(kTickSeconds);
}

void ShowObjectives(Node& firstRow, std::vector<std::shared_ptr<Objective>> objectives) {
    // Nulls go first, so that every entry below can be dereferenced. A list of nothing but nulls
    // then hides the row just as an empty one does.
    std::erase(objectives, nullptr);
    if (objectives.empty()) return firstRow.SetActive(false);
    MissionDisplay::FillRow(firstRow, *objectives.front());
    Log::Info("vo.Objectives[0].BlueprintArchetype :: {}", EnumName(objectives.front()->BlueprintArchetype()));
    StampTick(firstRow);
    for (size_t i = 1; i < objectives.size(); ++i) {
        const Ref<Node> row = MissionDisplay::AddRow(firstRow, *objectives[i]);
        row->Find<Text>("MissionObjectiveText")->Tint = firstRow.Find<Text>("MissionObjectiveText")->Tint;
        StampTick(*row);
    }
}

}  // namespace

void MissionCompleteInGameOverlay::OnShowStart(const Payload& payload) {
    const auto vo = payload.Require<MissionCompleteOverlayVO>();
    _exitMissionCallback = vo.ExitMission;
    ShowObjectives(*Find("UICanvas/SafeArea/BG/MissionObjective"), vo.Objectives);
    MissionDisplay::SetMissionHeading(*Find<Text>("UICanvas/SafeArea/BG/MissionTitle"), Strings::mission,
                                      SelectedHero::MissionsCompleted());

    _missionCompleteCanvasGroup = Find<CanvasGroup>("UICanvas/SafeArea/BG");
    _missionCompleteCanvasGroup->Alpha = 0;
    _continueMissionCanvasGroup = Find<CanvasGroup>("UICanvas/SafeArea/ContinueMission");
    RectTransform& question = _continueMissionCanvasGroup->GetRectTransform();
    // The laid-out place is kept before the question is dropped, as it is where the later slide
    // ends. Laid out at a y of 120, it waits at -380.
    _continueMissionStartPosition = question.AnchoredPosition();
    question.SetAnchoredY(_continueMissionStartPosition.y - kQuestionDrop);
    BaseOverlay::OnShowStart(payload);
}

void MissionCompleteInGameOverlay::OnShowComplete() {
    EnableInputOnAllButtons();
    Smooth(Tween::Fade(_missionCompleteCanvasGroup, 1, kFadeSeconds));
}

void MissionCompleteInGameOverlay::ShowContinueMissionPopup() {
    GetButtonForName("YesButton")->AddButtonPressedHandler(this, &MissionCompleteInGameOverlay::CompleteMission);
    GetButtonForName("NoButton")->AddButtonPressedHandler(this, &MissionCompleteInGameOverlay::ContinueRun);
    CallAfter(kSlowDownDelay, &MissionCompleteInGameOverlay::SlowDown);
    // The question moves from 0.5 to 0.7 seconds, while the slow-down that began at about 0.3 is
    // under way. On scaled time it would crawl, or never arrive.
    Smooth(Tween::AnchorMove(_continueMissionCanvasGroup, _continueMissionStartPosition, kFadeSeconds))
        .Delay(kQuestionDelay)
        .RealTime()
        .OnComplete(this, &MissionCompleteInGameOverlay::EnableInputOnAllButtons);
}

void MissionCompleteInGameOverlay::SlowDown() {
    SmoothTimeScale(0, kTimeEaseSeconds);
}

void MissionCompleteInGameOverlay::CompleteMission() {
    // Time has to run again before Answer, whose fades are not in real time and would stand still
    // at a scale of 0, so that Close would never be reached.
    Time::SetScale(1);
    Answer(true);
}

void MissionCompleteInGameOverlay::ContinueRun() {
    // The run picks up speed over half a second, and the fades in Answer quicken along with it.
    SmoothTimeScale(1, kTimeEaseSeconds);
    Answer(false);
}

void MissionCompleteInGameOverlay::Answer(bool finish) {
    // An answer within the first 0.3 seconds comes before the slow-down has begun. Left pending,
    // that call would stop time after the choice was made.
    CancelCall(&MissionCompleteInGameOverlay::SlowDown);
    DisableInputOnAllButtons();
    Smooth(Tween::Fade(_continueMissionCanvasGroup, 0, kFadeSeconds));
    Smooth(Tween::Fade(_missionCompleteCanvasGroup, 0, kFadeSeconds))
        .OnComplete(this, &MissionCompleteInGameOverlay::Close);
    // Tells the owner at once, while the overlay is still fading, and empties the member so that
    // the callback is not kept for another call.
    std::exchange(_exitMissionCallback, {})(finish);
}
