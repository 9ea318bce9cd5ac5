/*
 * Makes objectives and decides how they count and when they are done. GetNewObjective fixes the
 * target score at creation, interactions or added scores then raise the objective's own score, and
 * IsComplete compares the two. Progress lives in the Objective, and derived blueprints replace
 * single steps through the virtual methods.
 */
#include "progression/missions/ObjectiveBlueprint.h"

#include "progression/missions/Objective.h"
#include "progression/missions/ObjectiveTag.h"

namespace Lumo::Game::Missions {
namespace {

constexpr int kFirstMissionTarget = 25;
constexpr float kStrugglingBelow = 0.3f;
constexpr float kStrongAbove = 0.8f;

}  // namespace

void ObjectiveBlueprint::CheckInteraction(Objective& objective, NodeRef interactedObject,
                                          ObjectiveInteraction interaction, float) {
    if (interaction != TargetInteraction || !interactedObject) return;
    Log::Info("Checking interaction");
    for (const Ref<Component>& component : interactedObject->GetAll<Component>()) {
        // Adds one for each matching component, so an object with two listed types scores 2. A
        // name listed twice in `AllowedTypes` still counts once.
        if (std::ranges::count(AllowedTypes, component->GetTypeName())) objective.SetScore(objective.Score() + 1);
    }
}

void ObjectiveBlueprint::AddToScore(Objective& objective, int scoreToAdd) {
    if (Archetype() == ObjectiveArchetype::Collection) objective.SetScore(objective.Score() + scoreToAdd);
}

bool ObjectiveBlueprint::IsComplete(const Mission&, const Objective& objective) {
    return objective.Score() >= objective.TargetScore();
}

std::shared_ptr<Objective> ObjectiveBlueprint::GetNewObjective(float difficulty, int completeCount, int missionLevel) {
    return std::make_shared<Objective>(this, GetNextTargetScore(difficulty, completeCount, missionLevel));
}

// Level 0 gets 25 whatever the difficulty, without `BaseTargetScore` or `MinTargetScore`.
int ObjectiveBlueprint::GetNextTargetScore(float difficulty, int, int missionLevel) const {
    return missionLevel == 0 ? kFirstMissionTarget : TargetForLevel(missionLevel, AdjustmentFor(difficulty));
}

// Both bounds are exclusive: 0.3 and 0.8 themselves give 0.
int ObjectiveBlueprint::AdjustmentFor(float difficulty) const {
    if (difficulty < kStrugglingBelow) return -DifficultyAdjustment;
    return difficulty > kStrongAbove ? DifficultyAdjustment : 0;
}

// Base 10, 2.5 per level, level 3 and adjustment -5 make 12.5, cut to 12; a `MinTargetScore` of 20
// would raise that to 20.
int ObjectiveBlueprint::TargetForLevel(int missionLevel, int adjustment) const {
    const float growth = ScorePerLevel * static_cast<float>(missionLevel);
    const float value = static_cast<float>(BaseTargetScore) + growth + static_cast<float>(adjustment);
    return std::max(RoundToInt(std::trunc(value)), MinTargetScore);
}

}  // namespace Lumo::Game::Missions
