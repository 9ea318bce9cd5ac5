/*
 * Shares one save data object with the profile by pointer, so counters changed after a load or
 * save show in that profile too.
 */
#include "progression/stats/ProfileStatsService.h"

#include "services/save/PlayerProfile.h"

namespace Lumo::Game::Stats {

void ProfileStatsService::Load(const PlayerProfile& profile) {
    _data = profile.ProfileStatsSaveData ? profile.ProfileStatsSaveData : std::make_shared<ProfileStatsSaveData>();
}

void ProfileStatsService::Save(PlayerProfile& profile) const {
    profile.ProfileStatsSaveData = _data;
}

}  // namespace Lumo::Game::Stats
