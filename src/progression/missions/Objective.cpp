/*
 * Keeps one objective's score by passing each report to its blueprint, which decides what counts.
 * The save holds the blueprint's key and kind but not the blueprint, so a loaded objective must go
 * through Restore first. Until then reports are dropped with an error in the log, and IsComplete
 * is false.
 */
#include "progression/missions/Objective.h"

#include "app/startup/Services.h"
#include "platform/core/Json.h"
#include "progression/missions/Mission.h"
#include "progression/stats/ProfileStatsService.h"

namespace Lumo::Game::Missions {

// Members are initialised in the order the header declares them, so the key and the kind are read
// before the pointer is moved from. Declaring `_blueprint` earlier would break this.
Objective::Objective(AssetPtr<ObjectiveBlueprint> blueprint, int targetScore)
    : _blueprintKey(blueprint->Key()),
      _targetScore(targetScore),
      _blueprintArchetype(blueprint->Archetype()),
      _blueprint(std::move(blueprint)) {
    if (_blueprintArchetype == ObjectiveArchetype::Timed) _subType = ObjectiveSubType::TimedObjective;
}

bool Objective::HasBlueprint() const {
    if (!_blueprint) Log::Error("BLUEPRINT NULL");
    return static_cast<bool>(_blueprint);
}

void Objective::CheckInteraction(NodeRef interactedObject, ObjectiveInteraction interaction, float runTime) {
    if (HasBlueprint()) _blueprint->CheckInteraction(*this, interactedObject, interaction, runTime);
}

void Objective::UpdateDistance(int runDistance, int deltaDistance, float runTime) {
    if (HasBlueprint()) _blueprint->UpdateDistance(*this, runDistance, deltaDistance, runTime);
}

void Objective::UpdateScore(int score) {
    if (HasBlueprint()) _blueprint->AddToScore(*this, score);
}

void Objective::AddFailure(const Mission& mission) {
    Reset();
    MissionStats& stats = Services::ProfileStatsService()->MissionStats();
    stats.ObjectivesAttempted.UpdateStat(mission.MissionOwner(), _blueprintArchetype, 1);
}

bool Objective::IsComplete(const Mission& mission) const {
    return HasBlueprint() && _blueprint->IsComplete(mission, *this);
}

bool Objective::Restore(const BlueprintLookup& lookUp) {
    Log::Info("Loading objective {}", _blueprintKey);
    _blueprint = lookUp(_blueprintKey);
    Log::Info("Loading Subobjective {}", EnumName(_subType));
    // A key can now lead to a blueprint of another kind than the one saved, and such an objective
    // is refused.
    if (!_blueprint || _blueprint->Archetype() != _blueprintArchetype) return false;

    const std::shared_ptr<Objective> sub = SubObjective();
    // A timed objective needs a sub-objective that can be restored too; any other must have none.
    if (_blueprintArchetype != ObjectiveArchetype::Timed) return !sub;
    return sub && sub->Restore(lookUp);
}

// A saved 1 gives the timed type, while 0 or a missing key gives the plain one.
std::string_view Objective::SavedTypeName(const Json& data) {
    const auto subType = data.find("ObjectiveSubType");
    const bool timed = subType != data.end() && *subType == static_cast<int>(ObjectiveSubType::TimedObjective);
    return timed ? "TimedObjective" : "Objective";
}

}  // namespace Lumo::Game::Missions
