/*
 * Gives distance, boss and power-up objectives their own scoring or targets in place of the
 * level-based rule they inherit.
 */
#include "progression/missions/ObjectiveBlueprintKinds.h"

#include "progression/missions/Objective.h"
#include "progression/stats/LinkedStat.h"

namespace Lumo::Game::Missions {

void DistanceObjectiveBlueprint::UpdateDistance(Objective& objective, int, int deltaDistance, float) {
    objective.SetScore(objective.Score() + deltaDistance);
}

void BossObjectiveBlueprint::CheckInteraction(Objective& objective, NodeRef interactedObject,
                                              ObjectiveInteraction interaction, float) {
    // `AllowedTypes` is not consulted here, so any object met with the right interaction scores 1.
    if (interaction == TargetInteraction && interactedObject) objective.SetScore(objective.Score() + 1);
}

int BossObjectiveBlueprint::GetNextTargetScore(float, int completeCount, int) const {
    constexpr int kWinsPerStep = 3;
    // Integer division raises the target after every third completion: counts 0 to 2 give 1, 3 to
    // 5 give 2. With a base of 2, count 7 asks for 6.
    const int multiplier = completeCount / kWinsPerStep + 1;
    Log::Info("Boss GetNextTargetScore {} {}", BaseTargetScore, multiplier);
    // Widened before multiplying so that the clamp sees the true product. The floor of 1 keeps a
    // zero base from being complete at once.
    return std::max(Stats::ClampToInt(int64_t{multiplier} * BaseTargetScore), 1);
}

int PowerupCollectionObjectiveBlueprint::GetNextTargetScore(float, int completeCount, int) const {
    return Stats::CappedSum(completeCount, 1);
}

}  // namespace Lumo::Game::Missions
