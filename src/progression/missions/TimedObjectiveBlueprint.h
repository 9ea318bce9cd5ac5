#pragma once

#include "progression/missions/ObjectiveBlueprint.h"

namespace Lumo::Game::Missions {

/// Complete another objective before the clock reaches the target, which is in seconds.
class TimedObjectiveBlueprint : public ObjectiveBlueprint {
public:
    std::vector<AssetPtr<ObjectiveBlueprint>> AllowedSubObjectives;

    ObjectiveArchetype Archetype() const override { return ObjectiveArchetype::Timed; }
    void CheckInteraction(Objective& objective, NodeRef interactedObject, ObjectiveInteraction interaction,
                          float runTime) override;
    void UpdateDistance(Objective& objective, int runDistance, int deltaDistance, float runTime) override;
    bool IsComplete(const Mission& mission, const Objective& objective) override;
    std::shared_ptr<Objective> GetNewObjective(float difficulty, int completeCount, int missionLevel) override;
    int GetNextTargetScore(float difficulty, int completeCount, int missionLevel) const override;
    bool IsUsable() const override { return !AllowedSubObjectives.empty(); }
    void OnLoaded() override;

    /// Prefers a kind that nobody has completed since the app started.
    std::shared_ptr<Objective> GetNewSubObjective(float difficulty, int completeCount, int missionLevel);

private:
    std::vector<ObjectiveArchetype> previousSubObjectives;

    PLATFORM_ASSET(TimedObjectiveBlueprint, ObjectiveBlueprint, (AllowedSubObjectives))
};

}  // namespace Lumo::Game::Missions
