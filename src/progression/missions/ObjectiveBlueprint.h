#pragma once

#include "progression/missions/ObjectiveArchetype.h"

namespace Lumo::Game::Missions {

class Mission;
class Objective;

/// The authored rule from which objectives of one kind are made, and by which they count.
class ObjectiveBlueprint : public Asset {
public:
    std::string ObjectiveIcon;
    Color ObjectiveColor;
    int BaseTargetScore = 0;
    float ScorePerLevel = 0;
    int MinTargetScore = 0;
    int DifficultyAdjustment = 0;
    /// The names of the component types that count. A derived type does not count for its base.
    std::vector<std::string> AllowedTypes;
    ObjectiveInteraction TargetInteraction = ObjectiveInteraction::Collided;
    int DifficultyScore = 0;
    int MinMissionLevelNeeded = 0;
    /// How many missions after the hero's last boss this one is due; 0 for never.
    float Weight = 0;

    const std::string& Key() const { return AssetName(); }
    /// The key of the sprite that stands for it.
    std::string IconKey() const { return "icon_mission_" + ObjectiveIcon; }

    virtual ObjectiveArchetype Archetype() const = 0;
    virtual void CheckInteraction(Objective& objective, NodeRef interactedObject, ObjectiveInteraction interaction,
                                  float runTime);
    virtual void AddToScore(Objective& objective, int scoreToAdd);
    virtual void UpdateDistance(Objective& /*objective*/, int /*runDistance*/, int /*deltaDistance*/,
                                float /*runTime*/) {}
    virtual bool IsComplete(const Mission& mission, const Objective& objective);
    virtual std::shared_ptr<Objective> GetNewObjective(float difficulty, int completeCount, int missionLevel);
    virtual int GetNextTargetScore(float difficulty, int completeCount, int missionLevel) const;
    /// False if its objectives could never be completed.
    virtual bool IsUsable() const { return true; }

protected:
    /// `DifficultyAdjustment` for a strong player, its negative for a struggling one, else 0.
    int AdjustmentFor(float difficulty) const;
    int TargetForLevel(int missionLevel, int adjustment) const;

    PLATFORM_ASSET(ObjectiveBlueprint, Asset,
                   (ObjectiveIcon, ObjectiveColor, BaseTargetScore, ScorePerLevel, MinTargetScore, DifficultyAdjustment,
                    AllowedTypes, TargetInteraction, DifficultyScore, MinMissionLevelNeeded, Weight))
};

}  // namespace Lumo::Game::Missions
