/*
 * Debug commands that replace the missions of all heroes at once, through the same generation code
 * that normal play uses.
 */
#include "app/startup/Services.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "services/content/BossData.h"
#include "services/save/GameData.h"

namespace Lumo::Game::Missions {

void MissionService::ForceBossMission() {
    ForceBossForEveryone(nullptr);
}

void MissionService::ForceNamedBoss(std::string_view key) {
    const AssetPtr<BossData> boss = Services::InventoryService()->GetUnlockedAssetById<BossData>(key);
    if (!boss) return Log::Warning("{} is not unlocked", key);
    ForceBossForEveryone(boss);
}

void MissionService::ForceBossForEveryone(const AssetPtr<BossData>& boss) {
    // OfKind returns nothing while no boss is unlocked, so the command then stops before the flag
    // is set.
    const Blueprints blueprints = OfKind(ObjectiveArchetype::Boss);
    if (blueprints.empty()) return Log::Warning("There is no boss mission to force");
    Services::Data()->ForceBossMission = true;
    for (const Enumerator& hero : Enumerators<GameCharacter>()) {
        // The level is 0 whatever the hero has completed. With a null boss, each hero gets a pick
        // of its own.
        GenerateNewMission(static_cast<GameCharacter>(hero.Value), 0, blueprints.front(), boss);
    }
}

void MissionService::RegenerateAllMissions() {
    // Emptied first, because GetOrGenerateMission would return a mission that is still there.
    _data->ActiveMissions.clear();
    for (const Enumerator& hero : Enumerators<GameCharacter>())
        GetOrGenerateMission(static_cast<GameCharacter>(hero.Value));
}

void MissionService::IncreaseMission() {
    for (const Enumerator& hero : Enumerators<GameCharacter>()) {
        const std::shared_ptr<Mission> mission = ActiveMission(static_cast<GameCharacter>(hero.Value));
        if (!mission) continue;
        mission->CountAsCompleted();
        // Retire takes the mission out of the map; the local pointer keeps it alive for the owner
        // lookup below.
        Retire(*mission);
        GetOrGenerateMission(mission->MissionOwner());
    }
}

}  // namespace Lumo::Game::Missions
