#pragma once

#include "progression/missions/ObjectiveBlueprint.h"
#include "services/content/AssetData.h"

namespace Lumo::Game::Missions {

/// One thing that a mission asks for: its target, and the score reached in this run.
class Objective {
public:
    using BlueprintLookup = std::function<AssetPtr<ObjectiveBlueprint>(const std::string& key)>;

    Objective() = default;
    Objective(AssetPtr<ObjectiveBlueprint> blueprint, int targetScore);
    virtual ~Objective() = default;

    const std::string& BlueprintKey() const { return _blueprintKey; }
    int TargetScore() const { return _targetScore; }
    int Score() const { return _score; }
    ObjectiveArchetype BlueprintArchetype() const { return _blueprintArchetype; }
    const AssetPtr<ObjectiveBlueprint>& Blueprint() const { return _blueprint; }
    AssetVillainRelationship SelectedBoss() const { return _selectedBoss; }
    void SetSelectedBoss(AssetVillainRelationship villain) { _selectedBoss = villain; }
    /// What a timed objective wraps; empty for any other.
    virtual std::shared_ptr<Objective> SubObjective() const { return nullptr; }

    void SetScore(int score) { _score = score; }
    virtual void Reset() { _score = 0; }
    void CheckInteraction(NodeRef interactedObject, ObjectiveInteraction interaction, float runTime);
    void UpdateDistance(int runDistance, int deltaDistance, float runTime);
    virtual void UpdateScore(int score);
    void AddFailure(const Mission& mission);
    bool IsComplete(const Mission& mission) const;

    /// Gives an objective that was read from a save its blueprint back. False if it cannot be played any more.
    bool Restore(const BlueprintLookup& lookUp);
    static std::string_view SavedTypeName(const Json& data);

private:
    bool HasBlueprint() const;

    ObjectiveSubType _subType = ObjectiveSubType::Objective;
    std::string _blueprintKey;
    int _targetScore = 0;
    int _score = 0;
    ObjectiveArchetype _blueprintArchetype = ObjectiveArchetype::Distance;
    AssetPtr<ObjectiveBlueprint> _blueprint;
    AssetVillainRelationship _selectedBoss{};

    PLATFORM_RECORD(Objective,
                    (("ObjectiveSubType", _subType), ("BlueprintKey", _blueprintKey), ("TargetScore", _targetScore),
                     ("BlueprintArchetype", _blueprintArchetype), ("SelectedBoss", _selectedBoss)))
};

}  // namespace Lumo::Game::Missions
