#pragma once

#include "app/startup/AbstractService.h"
#include "progression/missions/MissionSaveData.h"

class BossData;
struct PlayerProfile;

namespace Lumo::Game::Missions {

/// Keeps one mission for each hero, hears what happens in a run, and makes the next mission.
class MissionService : public AbstractService {
public:
    using Blueprints = std::vector<AssetPtr<ObjectiveBlueprint>>;

    Event<std::shared_ptr<Mission>> OnMissionComplete;
    Event<> OnMissionRegenerated;

    Blueprints ObjectiveBlueprints;
    Blueprints SubObjectiveBlueprints;
    int MaxMissionFailures = 5;
    bool RegenerateMissionsOnFailures = true;
    int MaxPreviousObjectivesCount = 20;

    void Setup() override;
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    bool IsInitiated() const { return _isInitiated; }
    const OrderedMap<GameCharacter, std::shared_ptr<Mission>>& ActiveMissions() const { return _data->ActiveMissions; }
    /// Empty if the hero has none.
    std::shared_ptr<Mission> ActiveMission(GameCharacter character) const;
    std::shared_ptr<Mission> GetOrGenerateMission(GameCharacter missionOwner);
    const std::shared_ptr<Mission>& LastCompletedMission() const { return _lastCompletedMission; }

    // The run's hooks. They act on the selected hero's mission, if there is one.

    void OnRunStart();
    void OnObjectInteraction(NodeRef interactedObject, ObjectiveInteraction interaction, float runTime);
    void UpdateScore(int scoreToAdd);
    void UpdateRunDistance(int runDistance, float runTime);
    void OnRunEnd(int runDistance, float runTime);
    /// Reports a distance to any hero's mission, without testing whether that completes it.
    void UpdateDistance(GameCharacter currentCharacter, int runDistance, float runTime);

    /// If it is, books it, removes it and raises `OnMissionComplete`.
    bool IsMissionComplete(std::shared_ptr<Mission> mission);
    /// Completes the hero's mission whatever its score, and makes the next.
    void CompleteMission(GameCharacter character);
    void ResetMissionProgress(GameCharacter character);
    void ReloadActiveMissionDataAfterContentLoaded();
    void GetRewardForMission(Mission& mission, int currentMissionLevel);
    void UpdatePreviousObjectives(GameCharacter currentCharacter, const Mission::ObjectiveList& objectives);

    // Generation. Each form makes its result the hero's active mission.

    std::shared_ptr<Mission> GenerateNewMission(GameCharacter missionOwner, int currentMissionLevel);
    /// Without `bossData` a boss objective gets any unlocked boss; if there is none, nothing changes.
    std::shared_ptr<Mission> GenerateNewMission(GameCharacter missionOwner, int currentMissionLevel,
                                                const AssetPtr<ObjectiveBlueprint>& forcedObjective,
                                                AssetPtr<BossData> bossData = {});
    void ForceMission(const AssetPtr<ObjectiveBlueprint>& forcedMission, int forcedLevel);
    void ForceMission(std::shared_ptr<Mission> mission);
    bool HasPlayedAMissionWithRecentlyUnlockedBosses() const;
    void CheckIfJustPurchasedBosses();

    // Debug commands.

    void ForceBossMission();
    void ForceGrizmoldBossMission() { ForceNamedBoss("GrizmoldBossData"); }
    void ForceDuskraithBossMission() { ForceNamedBoss("DuskraithBossData"); }
    void ForceVesperraBossMission() { ForceNamedBoss("VesperraBossData"); }
    void RegenerateAllMissions();
    void IncreaseMission();

private:
    static int MissionLevel(GameCharacter character);
    std::shared_ptr<Mission> SelectedMission() const;
    bool Restore(GameCharacter owner, const std::shared_ptr<Mission>& mission) const;
    void ReportDistance(Mission& mission, int runDistance, float runTime);
    void Retire(const Mission& mission);

    Blueprints Drawable(const std::function<bool(const ObjectiveBlueprint&)>& test) const;
    Blueprints OfKind(ObjectiveArchetype kind) const;
    Blueprints Fresh(GameCharacter hero, int level) const;
    Blueprints Due(int level, int lastBossLevel) const;
    Blueprints Preferred(GameCharacter hero, int level);
    Blueprints Candidates(GameCharacter hero, int level);
    AssetPtr<BossData> ChooseBoss();
    void MarkVillainUsed(AssetVillainRelationship villain);
    std::shared_ptr<Mission> Activate(GameCharacter hero, Mission::ObjectiveList objectives, int level);
    void ForceNamedBoss(std::string_view key);
    void ForceBossForEveryone(const AssetPtr<BossData>& boss);

    static constexpr size_t maxObjectivesPerMission = 1;

    bool _isInitiated = false;
    std::shared_ptr<MissionSaveData> _data = std::make_shared<MissionSaveData>();
    std::map<std::string, AssetPtr<ObjectiveBlueprint>> ObjectiveArchetypeToBlueprint;
    std::map<std::string, AssetPtr<ObjectiveBlueprint>> SubObjectiveArchetypeToBlueprint;
    int previousReportedRunDistance = 0;
    std::shared_ptr<Mission> _lastCompletedMission;

    PLATFORM_COMPONENT(MissionService, AbstractService,
                       (ObjectiveBlueprints, SubObjectiveBlueprints, MaxMissionFailures, RegenerateMissionsOnFailures,
                        MaxPreviousObjectivesCount))
};

}  // namespace Lumo::Game::Missions
