/*
 * Passes one profile to seven progression services in turn, to load from or to save into, and
 * carries the ExampleData flag itself. GameData calls it with the store's active profile. A
 * service that keeps progress in the profile needs a call in both methods, or its state is lost on
 * one of the two ways.
 */
#include "services/save/LumoSaveData.h"

#include "app/startup/Services.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/hideout/HideoutService.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/rewards/RewardsService.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "services/save/PlayerProfile.h"

void LumoSaveData::LoadData(PlayerProfile& profile) {
    ExampleData = profile.ExampleData;
    // The rewards read the inventory, and the missions read the stats and the rewards.
    Services::InventoryService()->Load(profile);
    Services::ProfileStatsService()->Load(profile);
    Services::RewardsService()->Load(profile);
    Services::HideoutService()->Load(profile);
    Services::DifficultyService()->Load(profile);
    Services::TutorialService()->Load(profile);
    Services::MissionService()->Load(profile);
}

// This changes the profile in memory only; GameData::Save has the store write it out afterwards.
void LumoSaveData::SaveData(PlayerProfile& profile) const {
    profile.ExampleData = ExampleData;
    Services::InventoryService()->Save(profile);
    Services::ProfileStatsService()->Save(profile);
    Services::MissionService()->Save(profile);
    Services::RewardsService()->Save(profile);
    Services::HideoutService()->Save(profile);
    Services::DifficultyService()->Save(profile);
    Services::TutorialService()->Save(profile);
}
