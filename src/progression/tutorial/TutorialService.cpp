/*
 * Keeps the tutorial's progress as an index into the step list, changed only through GoToStep,
 * which stops it falling below zero and refreshes the label. A view acts on the tutorial only
 * while the current step carries its name. Completing a step also needs enough finished missions,
 * while stepping back or failing goes to the step's reset index and may reset mission progress
 * first. An index at or past the end of the list means the tutorial is complete, and then no view
 * has a step.
 */
#include "progression/tutorial/TutorialService.h"

#include "app/startup/Services.h"
#include "platform/text/Text.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/save/GameData.h"
#include "services/save/PlayerProfile.h"

namespace {

int MissionsDone() {
    return Services::ProfileStatsService()->MissionStats().MissionsCompleted.GetStat(
        Services::Data()->SelectedCharacter);
}

int WalletTotal() {
    return Services::ProfileStatsService()->BankStats().Wallet.CurrentTotal();
}

/// The first mission is played again when it did not pay enough for what the step asks. True if so.
bool ResetMissionsIfStarsAreShort(const TutorialStep& step) {
    // A step that needs no mission never resets. If it asks for 50 stars, a wallet of 50 is enough
    // and 49 is short.
    if (step.MissionCompletedRequiredToCompleteStep <= 0 || WalletTotal() >= step.StarsNeededToCompleteStep)
        return false;
    Services::MissionService()->ResetMissionProgress(GameCharacter::Zephyrin);
    return true;
}

}  // namespace

void TutorialService::Setup() {
    // With empty entries gone, CurrentStep gives null only when the tutorial is complete. Later
    // steps move down, so saved indexes count the shortened list.
    std::erase_if(TutorialSteps, [](const auto& step) { return !step; });
    if (const Ref<Node> labelHolder = Find("UICanvas")) labelHolder->SetActive(false);
}

void TutorialService::Load(const PlayerProfile& profile) {
    GoToStep(profile.TutorialStep);
}

void TutorialService::Save(PlayerProfile& profile) const {
    profile.TutorialStep = _tutorialStep;
}

AssetPtr<TutorialStep> TutorialService::CurrentStep() const {
    return HasCompletedTutorial() ? nullptr : TutorialSteps[_tutorialStep];
}

AssetPtr<TutorialStep> TutorialService::StepOf(std::string_view viewName) const {
    const AssetPtr<TutorialStep> step = CurrentStep();
    return step && step->ViewName == viewName ? step : nullptr;
}

AssetPtr<TutorialStep> TutorialService::RequiresTutorialStep(const Component& view) {
    // Stepping back comes first, so the view is matched against the step that is current
    // afterwards.
    CheckIfNeedToStepBack(view.GetTypeName());
    return StepOf(view.GetTypeName());
}

int TutorialService::CurrentStepForView() const {
    const AssetPtr<TutorialStep> step = CurrentStep();
    return step ? step->TrackSegmentStepToUse : -1;
}

void TutorialService::CheckIfNeedToStepBack(std::string_view viewName) {
    const AssetPtr<TutorialStep> step = CurrentStep();
    if (!step) return;
    Log::Info("Check if need to step back {} {}", viewName, step->StepBackIfLandedOnViewName);
    if (viewName != step->StepBackIfLandedOnViewName) return;
    Log::Info("Restting mission: {} {} {}", step->MissionCompletedRequiredToCompleteStep, MissionsDone(),
              WalletTotal());
    // A step without a mission goes back at once. One with a mission goes back only when stars are
    // short, otherwise the player stays on it.
    if (step->MissionCompletedRequiredToCompleteStep == 0 || ResetMissionsIfStarsAreShort(*step))
        GoToStep(step->StepToResetTo);
}

void TutorialService::Complete(std::string_view viewName) {
    const AssetPtr<TutorialStep> step = StepOf(viewName);
    if (!step || MissionsDone() < step->MissionCompletedRequiredToCompleteStep) return;
    // Completing the last step moves the index past the end: with five steps, 4 becomes 5, and the
    // check below raises the event.
    GoToStep(_tutorialStep + 1);
    CheckIfTutorialNowComplete();
}

void TutorialService::CheckIfTutorialNowComplete() {
    if (HasCompletedTutorial()) OnTutorialComplete.Raise();
}

void TutorialService::FallBack(std::string_view viewName) {
    const AssetPtr<TutorialStep> step = StepOf(viewName);
    if (!step) return;
    // The result is ignored, because a failed step goes back whether or not the missions were
    // reset.
    ResetMissionsIfStarsAreShort(*step);
    GoToStep(step->StepToResetTo);
}

void TutorialService::SetTutorialStep(int step) {
    Log::Info("SetTutorialStep {}", step);
    GoToStep(step);
}

void TutorialService::GoToStep(int step) {
    _tutorialStep = std::max(step, 0);
    UpdateLabel();
}

void TutorialService::UpdateLabel() {
    if (!_label) return;
    _label->GetNode().SetActive(!HasCompletedTutorial());
    _label->SetText(fmt::format("Tutorial Step {}", _tutorialStep));
}
