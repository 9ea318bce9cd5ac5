/*
 * Keeps a timed objective and its sub-objective in step by passing each reset and score update on
 * to the inner one, which may be null.
 */
#include "progression/missions/TimedObjective.h"

namespace Lumo::Game::Missions {

TimedObjective::TimedObjective(AssetPtr<ObjectiveBlueprint> blueprint, int targetScore,
                               std::shared_ptr<Objective> subObjective)
    : Objective(std::move(blueprint), targetScore), _subObjective(std::move(subObjective)) {}

void TimedObjective::Reset() {
    if (_subObjective) _subObjective->Reset();
    Objective::Reset();
}

void TimedObjective::UpdateScore(int score) {
    Objective::UpdateScore(score);
    if (_subObjective) _subObjective->UpdateScore(score);
}

}  // namespace Lumo::Game::Missions
