#pragma once

#include "app/startup/AbstractService.h"
#include "progression/stats/ProfileStatsSaveData.h"

struct PlayerProfile;

namespace Lumo::Game::Stats {

/// Holds the counters of the active profile. Loading a profile replaces the groups, events and all.
class ProfileStatsService : public AbstractService {
public:
    void Setup() override {}
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    Stats::GameStats& GameStats() const { return _data->GameStats; }
    Stats::MissionStats& MissionStats() const { return _data->MissionStats; }
    Stats::CharacterStats& CharacterStats() const { return _data->CharacterStats; }
    Stats::BankStats& BankStats() const { return _data->BankStats; }

private:
    std::shared_ptr<ProfileStatsSaveData> _data = std::make_shared<ProfileStatsSaveData>();

    PLATFORM_COMPONENT(ProfileStatsService, AbstractService, ())
};

}  // namespace Lumo::Game::Stats
