/*
 * Runs an objective against the clock by wrapping another one. The outer score holds whole seconds
 * of run time and the target holds the limit, while progress is kept in the sub-objective.
 * Completion is reported when the sub-objective is done before the limit, and its archetype is
 * then remembered in the blueprint so that GetNewSubObjective can prefer other kinds. An objective
 * without a sub-objective ignores events and never completes.
 */
#include "progression/missions/TimedObjectiveBlueprint.h"

#include "app/util/IEnumerableExtension.h"
#include "app/util/ListExtension.h"
#include "progression/missions/TimedObjective.h"

namespace Lumo::Game::Missions {

// Null entries must go first: IsUsable judges by emptiness, and GetNewSubObjective dereferences
// every entry.
void TimedObjectiveBlueprint::OnLoaded() {
    std::erase_if(AllowedSubObjectives, [](const auto& blueprint) { return !blueprint; });
}

void TimedObjectiveBlueprint::CheckInteraction(Objective& objective, NodeRef interactedObject,
                                               ObjectiveInteraction interaction, float runTime) {
    const std::shared_ptr<Objective> sub = objective.SubObjective();
    if (!sub) return;
    // The sub-objective may wait for a different interaction than this blueprint, so either one is
    // let through.
    if (interaction != TargetInteraction && interaction != sub->Blueprint()->TargetInteraction) return;
    sub->CheckInteraction(interactedObject, interaction, runTime);
    // The larger value is kept, so an interaction cannot turn the clock back. A run time of 12.9
    // scores 12.
    objective.SetScore(std::max(objective.Score(), FloorToInt(runTime)));
}

void TimedObjectiveBlueprint::UpdateDistance(Objective& objective, int runDistance, int deltaDistance, float runTime) {
    const std::shared_ptr<Objective> sub = objective.SubObjective();
    if (!sub) return;
    sub->UpdateDistance(runDistance, deltaDistance, runTime);
    objective.SetScore(FloorToInt(runTime));
}

bool TimedObjectiveBlueprint::IsComplete(const Mission& mission, const Objective& objective) {
    const std::shared_ptr<Objective> sub = objective.SubObjective();
    // Reaching the limit is already too late: with a limit of 30, 29.9 seconds scores 29 and
    // passes, 30.0 does not.
    if (!sub || objective.Score() >= objective.TargetScore() || !sub->IsComplete(mission)) return false;
    // This makes IsComplete more than a query: each call that returns true adds an entry.
    previousSubObjectives.push_back(sub->Blueprint()->Archetype());
    return true;
}

std::shared_ptr<Objective> TimedObjectiveBlueprint::GetNewObjective(float difficulty, int completeCount,
                                                                    int missionLevel) {
    const int limit = GetNextTargetScore(difficulty, completeCount, missionLevel);
    return std::make_shared<TimedObjective>(this, limit, GetNewSubObjective(difficulty, completeCount, missionLevel));
}

// Level 0 has no fixed target here. With a base of 30 and a `DifficultyAdjustment` of 10,
// difficulty 0.2 gives 40 seconds at that level.
int TimedObjectiveBlueprint::GetNextTargetScore(float difficulty, int, int missionLevel) const {
    // A struggling player gets more time.
    return TargetForLevel(missionLevel, -AdjustmentFor(difficulty));
}

std::shared_ptr<Objective> TimedObjectiveBlueprint::GetNewSubObjective(float difficulty, int completeCount,
                                                                       int missionLevel) {
    if (!IsUsable()) {
        Log::Warning("An objective blueprint of type {} is configured incorrectly", GetTypeInfo().Name);
        return nullptr;
    }
    auto candidates = IEnumerableExtension::ExceptBy(
        AllowedSubObjectives, previousSubObjectives, [](const auto& blueprint) { return blueprint->Archetype(); },
        std::identity());
    // Once every allowed kind has been completed, all of them are open again. `candidates` is a
    // separate list, so the random removal leaves `AllowedSubObjectives` whole.
    if (candidates.empty()) candidates = AllowedSubObjectives;
    return ListExtension::RemoveRandom(candidates)->GetNewObjective(difficulty, completeCount, missionLevel);
}

}  // namespace Lumo::Game::Missions
