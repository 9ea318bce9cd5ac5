#pragma once

#include "progression/missions/Mission.h"

namespace Lumo::Game::Missions {

/// A profile's missions, and the memories that steer the next ones.
struct MissionSaveData {
    OrderedMap<GameCharacter, std::shared_ptr<Mission>> ActiveMissions;
    /// The keys of each hero's recent blueprints, oldest first.
    OrderedMap<GameCharacter, std::vector<std::string>> PreviousObjectives;
    /// The number of each hero's last boss mission; 0 for none.
    OrderedMap<GameCharacter, int> PreviousBossMissions;
    std::vector<AssetVillainRelationship> VillainsUsed;

    PLATFORM_RECORD(MissionSaveData, (ActiveMissions, PreviousObjectives, PreviousBossMissions, VillainsUsed))
};

}  // namespace Lumo::Game::Missions
