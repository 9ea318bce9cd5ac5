/*
 * Passes the events of a run on to each objective in list order and decides from their answers
 * whether the mission is done. A failed run and a completed mission take separate paths into the
 * owner's stats, and each counts one attempt. The reward is collected only on the way through
 * `CompleteMission`. Progress lives in the objectives; the mission itself keeps only the failure
 * count.
 */
#include "progression/missions/Mission.h"

#include "app/startup/Services.h"
#include "progression/rewards/RewardsService.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/content/HideoutItemData.h"

namespace Lumo::Game::Missions {

Mission::Mission(GameCharacter missionOwner, ObjectiveList objectives, int missionNumber)
    : _missionOwner(missionOwner), _objectives(std::move(objectives)), _missionNumber(missionNumber) {}

// Leaves `_failureCount` as it is.
void Mission::Reset() {
    for (const auto& objective : _objectives) objective->Reset();
}

void Mission::CheckInteraction(NodeRef interactedObject, ObjectiveInteraction interaction, float runTime) {
    for (const auto& objective : _objectives) objective->CheckInteraction(interactedObject, interaction, runTime);
}

void Mission::UpdateDistance(int runDistance, int deltaDistance, float runTime) {
    for (const auto& objective : _objectives) objective->UpdateDistance(runDistance, deltaDistance, runTime);
}

void Mission::UpdateScore(int score) {
    for (const auto& objective : _objectives) objective->UpdateScore(score);
}

void Mission::AddFailure() {
    // Raised before the objectives are told, so one that reads `FailureCount` from the mission
    // sees this failure included.
    _failureCount = Stats::CappedSum(_failureCount, 1);
    for (const auto& objective : _objectives) objective->AddFailure(*this);
    // With the attempt booked on completion, a mission failed twice and then completed counts
    // three attempts and one completion.
    Services::ProfileStatsService()->MissionStats().MissionsAttempted.UpdateStat(_missionOwner, 1);
}

bool Mission::IsMissionComplete() {
    for (const auto& objective : _objectives) {
        // The first unfinished objective ends the check with nothing booked. A mission without
        // objectives counts as complete.
        if (!objective->IsComplete(*this)) return false;
    }
    // Nothing here remembers that this has happened, so each further call that finds the mission
    // complete counts it again.
    CompleteMission();
    return true;
}

void Mission::CompleteMission() {
    // Without a reward only the stats change.
    if (Reward) Services::RewardsService()->CollectReward(*this);
    CountAsCompleted();
}

void Mission::CountAsCompleted() const {
    MissionStats& stats = Services::ProfileStatsService()->MissionStats();
    for (const auto& objective : _objectives) {
        // Attempt and completion rise together, because the run that completes a mission does not
        // pass through `AddFailure`.
        stats.ObjectivesAttempted.UpdateStat(_missionOwner, objective->BlueprintArchetype(), 1);
        stats.ObjectivesCompleted.UpdateStat(_missionOwner, objective->BlueprintArchetype(), 1);
    }
    stats.MissionsAttempted.UpdateStat(_missionOwner, 1);
    stats.MissionsCompleted.UpdateStat(_missionOwner, 1);
}

std::shared_ptr<Objective> Mission::FirstOf(ObjectiveArchetype archetype) const {
    // The projection is a pointer to a member function, which the standard library also applies
    // through a `shared_ptr`.
    const auto found = std::ranges::find(_objectives, archetype, &Objective::BlueprintArchetype);
    return found == _objectives.end() ? nullptr : *found;
}

// Looks at the first timed objective only; null if there is none or it has no sub-objective.
std::shared_ptr<Objective> Mission::TimedSubObjective() const {
    const std::shared_ptr<Objective> timed = TimedObjective();
    return timed ? timed->SubObjective() : nullptr;
}

bool Mission::IsTimedMissionWithSubobjective(ObjectiveArchetype archetype) const {
    return std::ranges::any_of(_objectives, [archetype](const auto& objective) {
        // Asks each objective for its sub-objective, whatever the archetype of the objective
        // itself.
        const std::shared_ptr<Objective> sub = objective->SubObjective();
        return sub && sub->BlueprintArchetype() == archetype;
    });
}

std::string Mission::GetMissionType() const {
    std::string text;
    for (const auto& objective : _objectives) {
        // Names are joined without a separator.
        text += EnumName(objective->BlueprintArchetype());
        if (const auto sub = TimedSubObjective()) text += EnumName(sub->BlueprintArchetype());
    }
    return text;
}

std::string Mission::GetTargetScore() const {
    std::string text;
    for (const auto& objective : _objectives) {
        text += std::to_string(objective->TargetScore());
        // A single timed objective with target 60 and a sub-objective with target 3 gives "60, 3".
        if (const auto sub = TimedSubObjective()) text += fmt::format(", {}", sub->TargetScore());
    }
    return text;
}

std::string Mission::ToString() const {
    const auto describe = [](const Objective& objective) {
        return fmt::format("{} Target:{}\n", EnumName(objective.BlueprintArchetype()), objective.TargetScore());
    };
    std::string text = EnumName(_missionOwner) + ", Mission: ";
    for (size_t i = 0; i < _objectives.size(); ++i) {
        text += fmt::format("Objective[{}]{}", i, describe(*_objectives[i]));
        if (const auto sub = TimedSubObjective()) text += "SubObjective:" + describe(*sub);
    }
    // The reward's key is read only if there is a reward; otherwise the text ends after the label.
    return text + " Reward: " + (Reward ? " | " + Reward->Key() : "");
}

std::shared_ptr<Mission> Mission::Clone() const {
    // Copies the pointers, not the objectives, so both missions drive the same ones and a `Reset`
    // of either is felt by the other. The failure count starts at zero and the reward is unset, as
    // the constructor takes neither.
    return std::make_shared<Mission>(_missionOwner, _objectives, _missionNumber);
}

}  // namespace Lumo::Game::Missions
