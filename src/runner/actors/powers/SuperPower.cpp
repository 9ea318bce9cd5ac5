/*
 * Picks a power's settings by the hero's stored level.
 */
#include "runner/actors/powers/SuperPower.h"

#include "app/startup/Services.h"
#include "progression/stats/ProfileStatsService.h"

const SuperPowerSettings& SuperPower::GetCurrentSettings(GameCharacter character) const {
    Check(!SettingsPerLevel.empty(), "A superpower has no levels");
    const int level = Services::ProfileStatsService()->CharacterStats().PowerupLevel.GetStat(character, PowerupName);
    // Clamped to the list: with three entries, a stored level of 5 gives the last one, index 2.
    return SettingsPerLevel[std::clamp(level, 0, static_cast<int>(SettingsPerLevel.size()) - 1)];
}
