/*
 * Follows each hero's active mission from load, through runs, to retirement. Setup fills the
 * blueprint tables, which Load needs to give saved objectives their blueprints back. During a run
 * the hooks pass events to the selected hero's mission, and IsMissionComplete books and removes a
 * finished one. That hero then has no mission until GetOrGenerateMission is called. Missions and
 * memories sit in one record that Load takes from the profile and Save hands back.
 */
#include "progression/missions/MissionService.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "progression/inventory/InventoryService.h"
#include "progression/rewards/RewardsService.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/save/GameData.h"
#include "services/save/PlayerProfile.h"

namespace Lumo::Game::Missions {

void MissionService::Setup() {
    for (const auto& blueprint : ObjectiveBlueprints) {
        // A null entry is skipped, and emplace keeps the first blueprint when two share a key.
        if (blueprint) ObjectiveArchetypeToBlueprint.emplace(blueprint->Key(), blueprint);
    }
    for (const auto& blueprint : SubObjectiveBlueprints) {
        if (blueprint) SubObjectiveArchetypeToBlueprint.emplace(blueprint->Key(), blueprint);
    }
    // Until this is set, SelectedMission is empty and GenerateNewMission makes nothing, so the
    // selected hero's hooks have no effect.
    _isInitiated = true;
    Services::InventoryService()->OnItemAddedToInventory.Add(this, &MissionService::CheckIfJustPurchasedBosses);
}

void MissionService::Load(const PlayerProfile& profile) {
    // The record is shared with the profile, not copied, so later changes reach the profile's own
    // record at once. A profile without one gets a fresh record, which it holds only after Save.
    _data = profile.MissionSaveData ? profile.MissionSaveData : std::make_shared<MissionSaveData>();
    // Another child's boss must not bring this one a promotion.
    _lastCompletedMission = nullptr;
    // A mission that cannot be played any more makes way for a new one.
    std::erase_if(_data->ActiveMissions.Entries,
                  [this](const auto& entry) { return !Restore(entry.first, entry.second); });
    // Runs after the purge because it dereferences each mission, and null ones must be gone by
    // then.
    ReloadActiveMissionDataAfterContentLoaded();
    Log::Info("What is previous boss missions on load? {}",
              ListExtension::ContentToString(_data->PreviousBossMissions, ","));
}

bool MissionService::Restore(GameCharacter owner, const std::shared_ptr<Mission>& mission) const {
    // all_of below is true for an empty list, so a mission without objectives has to be refused
    // here.
    if (!mission || mission->MissionOwner() != owner || mission->Objectives().empty()) return false;
    const Objective::BlueprintLookup lookUp = [this](const std::string& key) -> AssetPtr<ObjectiveBlueprint> {
        for (const auto* table : {&ObjectiveArchetypeToBlueprint, &SubObjectiveArchetypeToBlueprint}) {
            if (const auto found = table->find(key); found != table->end()) return found->second;
        }
        return nullptr;
    };
    return std::ranges::all_of(mission->Objectives(),
                               [&](const auto& objective) { return objective && objective->Restore(lookUp); });
}

void MissionService::Save(PlayerProfile& profile) const {
    profile.MissionSaveData = _data;
}

int MissionService::MissionLevel(GameCharacter character) {
    return Services::ProfileStatsService()->MissionStats().MissionsCompleted.GetStat(character);
}

std::shared_ptr<Mission> MissionService::ActiveMission(GameCharacter character) const {
    const std::shared_ptr<Mission>* mission = _data->ActiveMissions.Find(character);
    return mission ? *mission : nullptr;
}

std::shared_ptr<Mission> MissionService::SelectedMission() const {
    return _isInitiated ? ActiveMission(Services::Data()->SelectedCharacter) : nullptr;
}

std::shared_ptr<Mission> MissionService::GetOrGenerateMission(GameCharacter missionOwner) {
    if (std::shared_ptr<Mission> mission = ActiveMission(missionOwner)) return mission;
    return GenerateNewMission(missionOwner, MissionLevel(missionOwner));
}

void MissionService::OnRunStart() {
    const std::shared_ptr<Mission> mission = SelectedMission();
    if (!mission) return;
    mission->Reset();
    previousReportedRunDistance = 0;
}

void MissionService::OnObjectInteraction(NodeRef interactedObject, ObjectiveInteraction interaction, float runTime) {
    const std::shared_ptr<Mission> mission = SelectedMission();
    if (!mission) return;
    mission->CheckInteraction(interactedObject, interaction, runTime);
    IsMissionComplete(mission);
}

void MissionService::UpdateScore(int scoreToAdd) {
    const std::shared_ptr<Mission> mission = SelectedMission();
    if (!mission) return;
    mission->UpdateScore(scoreToAdd);
    IsMissionComplete(mission);
}

void MissionService::UpdateRunDistance(int runDistance, float runTime) {
    const std::shared_ptr<Mission> mission = SelectedMission();
    if (!mission) return;
    // A distance below the last one starts a new count. After 900, a report of 30 gives a step of
    // 30, not -870.
    if (runDistance < previousReportedRunDistance) previousReportedRunDistance = 0;
    ReportDistance(*mission, runDistance, runTime);
    IsMissionComplete(mission);
}

void MissionService::UpdateDistance(GameCharacter currentCharacter, int runDistance, float runTime) {
    if (const std::shared_ptr<Mission> mission = ActiveMission(currentCharacter))
        ReportDistance(*mission, runDistance, runTime);
}

void MissionService::ReportDistance(Mission& mission, int runDistance, float runTime) {
    // exchange stores the new distance and returns the old one: reports of 100 and then 130 give a
    // step of 30 the second time.
    mission.UpdateDistance(runDistance, runDistance - std::exchange(previousReportedRunDistance, runDistance), runTime);
}

void MissionService::OnRunEnd(int runDistance, float runTime) {
    const std::shared_ptr<Mission> mission = SelectedMission();
    if (!mission) return;
    // The last stretch is reported before the test, so a mission finished by it counts as
    // completed and not as a failure.
    ReportDistance(*mission, runDistance, runTime);
    if (IsMissionComplete(mission)) return;

    mission->AddFailure();
    // With the default of 5, a failure count of 4 keeps the mission and 5 replaces it. The
    // replacement's level still comes from the completed missions.
    if (!RegenerateMissionsOnFailures || mission->FailureCount() < MaxMissionFailures) return;
    Log::Info("Regenerating missions");
    GenerateNewMission(mission->MissionOwner(), MissionLevel(mission->MissionOwner()));
    OnMissionRegenerated.Raise();
}

// Holds its own pointer, since Retire drops the one in the map and the listeners still need the
// mission. If the owner has no active mission it returns false, so asking again right after a
// completion books nothing twice.
bool MissionService::IsMissionComplete(std::shared_ptr<Mission> mission) {
    if (!ActiveMission(mission->MissionOwner()) || !mission->IsMissionComplete()) return false;
    if (mission->IsBossMission()) _data->PreviousBossMissions[mission->MissionOwner()] = mission->MissionNumber();
    _lastCompletedMission = mission->Clone();
    // Retiring comes before the event, so a listener that calls GetOrGenerateMission gets a new
    // mission and not the finished one.
    Retire(*mission);
    OnMissionComplete.Raise(mission);
    return true;
}

void MissionService::CompleteMission(GameCharacter character) {
    const std::shared_ptr<Mission> mission = ActiveMission(character);
    if (!mission) return;
    mission->CompleteMission();
    _lastCompletedMission = mission->Clone();
    Retire(*mission);
    OnMissionComplete.Raise(mission);
    // If a listener has already made the next mission, this just returns it.
    GetOrGenerateMission(character);
}

void MissionService::Retire(const Mission& mission) {
    UpdatePreviousObjectives(mission.MissionOwner(), mission.Objectives());
    _data->ActiveMissions.Remove(mission.MissionOwner());
}

void MissionService::ResetMissionProgress(GameCharacter character) {
    Log::Info("Restting misssions {}", EnumName(character));
    if (std::vector<std::string>* memory = _data->PreviousObjectives.Find(character)) memory->clear();
    // The mission and the statistics must be cleared before the last step: GetOrGenerateMission
    // returns an active mission as it stands, and takes the level from the statistics.
    _data->ActiveMissions.Remove(character);
    Services::ProfileStatsService()->MissionStats().Reset(character);
    GetOrGenerateMission(character);
}

void MissionService::ReloadActiveMissionDataAfterContentLoaded() {
    for (const auto& [owner, mission] : _data->ActiveMissions) {
        if (!mission->Reward) GetRewardForMission(*mission, MissionLevel(owner));
    }
}

void MissionService::GetRewardForMission(Mission& mission, int currentMissionLevel) {
    mission.Reward = Services::RewardsService()->GetRewardForMission(mission, currentMissionLevel);
}

void MissionService::UpdatePreviousObjectives(GameCharacter currentCharacter,
                                              const Mission::ObjectiveList& objectives) {
    std::vector<std::string>& memory = _data->PreviousObjectives[currentCharacter];
    for (const auto& objective : objectives) memory.push_back(objective->BlueprintKey());
    // At the default limit of 20, a 21st key pushes out the first, which is the oldest.
    if (std::ssize(memory) > MaxPreviousObjectivesCount)
        memory.erase(memory.begin(), memory.end() - MaxPreviousObjectivesCount);
}

}  // namespace Lumo::Game::Missions
