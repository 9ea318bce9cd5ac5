/*
 * Chooses what a hero's next mission asks for and makes it active. A normal draw goes through
 * Candidates, which tries Preferred, then Fresh, lets Due override both, and otherwise falls back
 * to any usable blueprint that is not a boss. A boss objective also gets its boss from ChooseBoss.
 * The forced form skips the draw, and both forms end in Activate. Recent blueprints and the last
 * boss mission are remembered for each hero, while the used villains are one list for all heroes.
 */
#include "app/startup/Services.h"
#include "app/util/BK_Globals.h"
#include "app/util/ListExtension.h"
#include "app/util/RandomService.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/content/BossData.h"
#include "services/save/GameData.h"

namespace Lumo::Game::Missions {
namespace {

using ListExtension::ContentToString;

Inventory& PlayerInventory() {
    return Services::InventoryService()->Inventory();
}

bool IsBoss(const ObjectiveBlueprint& blueprint) {
    return blueprint.Archetype() == ObjectiveArchetype::Boss;
}

AssetPtr<BossData> AnyUnlockedBoss() {
    AssetList<BossData> bosses = Services::InventoryService()->GetUnlockedBosses();
    ListExtension::Shuffle(bosses, Services::Random()->RandomGenerator("BossSelection"));
    // Recently unlocked bosses replace the whole list, so an older one cannot come up while there
    // are any.
    if (PlayerInventory().HasRecentlyUnlockedBosses()) {
        bosses = PlayerInventory().RecentlyUnlockedBosses();
        ListExtension::Shuffle(bosses);
    }
    Log::Info("Bosses {}", ContentToString(bosses, ","));
    return bosses.empty() ? nullptr : bosses.front();
}

void AssignBoss(Objective& objective, const BossData& boss) {
    objective.SetSelectedBoss(boss.Villain);
    PlayerInventory().ViewedAsset(boss);
}

}  // namespace

std::shared_ptr<Mission> MissionService::GenerateNewMission(GameCharacter missionOwner, int currentMissionLevel) {
    if (!_isInitiated) return nullptr;
    Blueprints candidates = Candidates(missionOwner, currentMissionLevel);
    const MissionStats& stats = Services::ProfileStatsService()->MissionStats();

    Mission::ObjectiveList objectives;
    while (objectives.size() < maxObjectivesPerMission && !candidates.empty()) {
        const AssetPtr<ObjectiveBlueprint> blueprint = ListExtension::RemoveRandom(candidates);
        const int completeCount = stats.ObjectivesCompleted.GetStat(missionOwner, blueprint->Archetype());
        const float difficulty = Services::DifficultyService()->Difficulty();
        objectives.push_back(blueprint->GetNewObjective(difficulty, completeCount, currentMissionLevel));
        if (!IsBoss(*blueprint)) continue;
        AssignBoss(*objectives.back(), *ChooseBoss());
        // Booked at the draw and not just on completion, so a replacement at the same level is not
        // due again. With Weight 5 and a boss drawn at level 8, level 8 tests 5 <= 0, and the next
        // is due at level 13.
        _data->PreviousBossMissions[missionOwner] = currentMissionLevel;
    }
    // Noted at the draw, so that Fresh does not offer the same blueprint again if this mission is
    // replaced after too many failures.
    UpdatePreviousObjectives(missionOwner, objectives);
    return Activate(missionOwner, std::move(objectives), currentMissionLevel);
}

// The forced blueprint must not be null. The level also serves as the completion count, and
// neither the recent blueprints nor the last boss mission are updated here.
std::shared_ptr<Mission> MissionService::GenerateNewMission(GameCharacter missionOwner, int currentMissionLevel,
                                                            const AssetPtr<ObjectiveBlueprint>& forcedObjective,
                                                            AssetPtr<BossData> bossData) {
    if (!_isInitiated) return nullptr;
    const float difficulty = Services::DifficultyService()->Difficulty();
    const auto objective = forcedObjective->GetNewObjective(difficulty, currentMissionLevel, currentMissionLevel);
    if (IsBoss(*forcedObjective)) {
        if (!bossData) bossData = AnyUnlockedBoss();
        if (!bossData) {
            Log::Warning("No boss is unlocked for a forced boss mission");
            return ActiveMission(missionOwner);
        }
        AssignBoss(*objective, *bossData);
    }
    return Activate(missionOwner, {objective}, currentMissionLevel);
}

std::shared_ptr<Mission> MissionService::Activate(GameCharacter hero, Mission::ObjectiveList objectives, int level) {
    const auto mission = std::make_shared<Mission>(hero, std::move(objectives), level);
    GetRewardForMission(*mission, level);
    _data->ActiveMissions[hero] = mission;
    return mission;
}

void MissionService::ForceMission(const AssetPtr<ObjectiveBlueprint>& forcedMission, int forcedLevel) {
    GenerateNewMission(Services::Data()->SelectedCharacter, forcedLevel, forcedMission);
}

void MissionService::ForceMission(std::shared_ptr<Mission> mission) {
    if (mission) _data->ActiveMissions[Services::Data()->SelectedCharacter] = std::move(mission);
}

MissionService::Blueprints MissionService::Candidates(GameCharacter hero, int level) {
    std::vector<std::string>& memory = _data->PreviousObjectives[hero];
    const int lastBossLevel = _data->PreviousBossMissions[hero];

    Blueprints candidates = Preferred(hero, level);
    if (candidates.empty()) {
        // Forgets all but the newest key, so a, b, c becomes c. Keeping c stops Fresh from
        // offering the latest mission again.
        if (!memory.empty()) memory.erase(memory.begin(), memory.end() - 1);
        candidates = Fresh(hero, level);
    }
    // Tested last but wins over the choices above, even over a hero's opening missions.
    if (Blueprints due = Due(level, lastBossLevel); !due.empty()) {
        Log::Info("Picking a boss mission becuase its required by data");
        Log::Info("Current mission: {}", level);
        Log::Info("previousBossMissions: {}", lastBossLevel);
        return due;
    }
    // Any mission is better than an empty one, which would pay its reward for nothing.
    return candidates.empty() ? Drawable(std::not_fn(IsBoss)) : candidates;
}

MissionService::Blueprints MissionService::Preferred(GameCharacter hero, int level) {
    const int completed = MissionLevel(hero);
    // The opening missions are fixed by kind, from the completed count and not from `level`. If no
    // blueprint of that kind can be drawn, the empty result sends Candidates on to Fresh.
    if (completed == 0) return OfKind(ObjectiveArchetype::Collection);
    if (completed == 1 && hero == GameCharacter::Zephyrin) return OfKind(ObjectiveArchetype::Distance);

    const bool newBossWaits =
        PlayerInventory().HasRecentlyUnlockedBosses() && !HasPlayedAMissionWithRecentlyUnlockedBosses();
    if (!newBossWaits || BK_Globals::PLATFORM_ID == BK_BuildPlatforms::Amazon) return Fresh(hero, level);
    Log::Info("Picking a boss mission becuase its recently unlocked");
    // All the new villains are marked at once, so the next call sees them as played and goes to
    // Fresh, even if Due chooses something else this time.
    for (const AssetPtr<BossData>& boss : PlayerInventory().RecentlyUnlockedBosses()) MarkVillainUsed(boss->Villain);
    return OfKind(ObjectiveArchetype::Boss);
}

MissionService::Blueprints MissionService::Drawable(const std::function<bool(const ObjectiveBlueprint&)>& test) const {
    const bool anyBoss = !PlayerInventory().UnlockedBosses().empty();
    Blueprints passed;
    for (const auto& blueprint : ObjectiveBlueprints) {
        // ChooseBoss takes the front of its list without a test, so a boss blueprint must not be
        // offered while no boss is unlocked.
        if (!blueprint || !blueprint->IsUsable() || (IsBoss(*blueprint) && !anyBoss)) continue;
        if (test(*blueprint)) passed.push_back(blueprint);
    }
    return passed;
}

MissionService::Blueprints MissionService::OfKind(ObjectiveArchetype kind) const {
    return Drawable([kind](const ObjectiveBlueprint& blueprint) { return blueprint.Archetype() == kind; });
}

MissionService::Blueprints MissionService::Fresh(GameCharacter hero, int level) const {
    const std::vector<std::string>& memory = _data->PreviousObjectives[hero];
    return Drawable([&](const ObjectiveBlueprint& blueprint) {
        return !IsBoss(blueprint) && level >= blueprint.MinMissionLevelNeeded &&
               !std::ranges::count(memory, blueprint.Key());
    });
}

// Weight is used as the number of levels since the last boss mission; 0 or less switches the rule
// off. With a first level of 3 and Weight 5, a hero without a boss mission is due at level 3, not
// at 4 because 5 > 4 - 0, and again from 5. After one at level 3, the next is due at 8.
MissionService::Blueprints MissionService::Due(int level, int lastBossLevel) const {
    return Drawable([=](const ObjectiveBlueprint& blueprint) {
        const int firstLevel = blueprint.MinMissionLevelNeeded;
        if (firstLevel < 1 || firstLevel > level || blueprint.Weight <= 0) return false;
        if (lastBossLevel == 0 && level == firstLevel) return true;
        return blueprint.Weight <= static_cast<float>(level) - static_cast<float>(lastBossLevel);
    });
}

// Uses the first source that has something: recently unlocked bosses in random order, then
// unlocked ones whose villain is unused, then all unlocked ones.
AssetPtr<BossData> MissionService::ChooseBoss() {
    std::vector<AssetVillainRelationship>& villainsUsed = _data->VillainsUsed;
    AssetList<BossData> pool = PlayerInventory().RecentlyUnlockedBosses();
    if (!pool.empty()) {
        Log::Info("Force ordering bosses");
        ListExtension::Shuffle(pool);
    } else {
        const AssetList<BossData> unlocked = Services::InventoryService()->GetUnlockedBosses();
        pool = unlocked;
        std::erase_if(pool, [&](const auto& boss) { return std::ranges::count(villainsUsed, boss->Villain); });
        if (!pool.empty()) {
            Log::Info("Bosses unique, using first boss {}", ContentToString(pool, ","));
        } else {
            Log::Info("Bosses all used, resetting");
            // The list has an entry here, since at least one boss is unlocked and each unlocked
            // villain is in it, so `end() - 1` is valid. A, B, C becomes C.
            villainsUsed.erase(villainsUsed.begin(), villainsUsed.end() - 1);
            pool = unlocked;
        }
    }
    Log::Info("Bosses {} {}", ContentToString(pool, ","), ContentToString(villainsUsed, ","));
    MarkVillainUsed(pool.front()->Villain);
    return pool.front();
}

void MissionService::MarkVillainUsed(AssetVillainRelationship villain) {
    // Preferred may have marked the villain just before ChooseBoss does, so a second mark must add
    // nothing.
    if (!std::ranges::count(_data->VillainsUsed, villain)) _data->VillainsUsed.push_back(villain);
}

bool MissionService::HasPlayedAMissionWithRecentlyUnlockedBosses() const {
    // One used villain among the new bosses is enough. An empty list gives false, so the callers
    // first check that there are new bosses.
    return std::ranges::any_of(PlayerInventory().RecentlyUnlockedBosses(), [this](const auto& boss) {
        const bool used = std::ranges::count(_data->VillainsUsed, boss->Villain);
        Log::Info("Checking if villain has already been used: {} {}", EnumName(boss->Villain), used ? "True" : "False");
        return used;
    });
}

void MissionService::CheckIfJustPurchasedBosses() {
    Log::Info("Checking if recently purchased bosses");
    if (!PlayerInventory().HasRecentlyUnlockedBosses() || HasPlayedAMissionWithRecentlyUnlockedBosses()) return;
    const GameCharacter hero = Services::Data()->SelectedCharacter;
    // Replaces the selected hero's mission even if it is unfinished. Preferred still applies, so a
    // hero with no completed mission is offered a collection first, not a boss.
    GenerateNewMission(hero, MissionLevel(hero));
}

}  // namespace Lumo::Game::Missions
