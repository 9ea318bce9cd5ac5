#pragma once

#include "progression/missions/Objective.h"

class HideoutItemData;

namespace Lumo::Game::Missions {

/// What one hero has to do next, and what it will win them.
class Mission {
public:
    using ObjectiveList = std::vector<std::shared_ptr<Objective>>;

    Mission() = default;
    Mission(GameCharacter missionOwner, ObjectiveList objectives, int missionNumber);

    /// Never saved: it is chosen again after a load.
    AssetPtr<HideoutItemData> Reward;

    GameCharacter MissionOwner() const { return _missionOwner; }
    const ObjectiveList& Objectives() const { return _objectives; }
    int FailureCount() const { return _failureCount; }
    /// How many missions the hero had completed when this one was made.
    int MissionNumber() const { return _missionNumber; }

    void Reset();
    void CheckInteraction(NodeRef interactedObject, ObjectiveInteraction interaction, float runTime);
    void UpdateDistance(int runDistance, int deltaDistance, float runTime);
    void UpdateScore(int score);
    void AddFailure();
    /// Also books the completion, so only the mission service may ask.
    bool IsMissionComplete();
    /// Collects the reward and counts the mission in the hero's stats.
    void CompleteMission();
    /// The stats alone.
    void CountAsCompleted() const;

    /// The first objective of that kind, or none.
    std::shared_ptr<Objective> BossObjective() const { return FirstOf(ObjectiveArchetype::Boss); }
    std::shared_ptr<Objective> TimedObjective() const { return FirstOf(ObjectiveArchetype::Timed); }
    bool IsBossMission() const { return BossObjective() != nullptr; }
    bool IsTimedMission() const { return TimedObjective() != nullptr; }
    bool IsTimedMissionWithSubobjective(ObjectiveArchetype archetype) const;

    // Texts for analytics and the log.
    std::string GetMissionType() const;
    std::string GetTargetScore() const;
    std::string ToString() const;

    /// The same objectives, without failures or reward.
    std::shared_ptr<Mission> Clone() const;

private:
    std::shared_ptr<Objective> FirstOf(ObjectiveArchetype archetype) const;
    std::shared_ptr<Objective> TimedSubObjective() const;

    GameCharacter _missionOwner = GameCharacter::None;
    ObjectiveList _objectives;
    int _failureCount = 0;
    int _missionNumber = 0;

    PLATFORM_RECORD(Mission, (("MissionOwner", _missionOwner), ("Objectives", _objectives),
                              ("FailureCount", _failureCount), ("MissionNumber", _missionNumber)))
};

}  // namespace Lumo::Game::Missions
