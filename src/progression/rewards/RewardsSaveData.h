#pragma once

#include "services/content/AssetData.h"

/// The keys of the hideout items that each hero has won, and of those that the player has not looked at yet.
struct RewardsSaveData {
    OrderedMap<GameCharacter, std::vector<std::string>> CollectedRewards;
    OrderedMap<GameCharacter, std::vector<std::string>> UnseenRewards;
    /// The highest mission number that won each hero something; -1 for none.
    OrderedMap<GameCharacter, int> MissionLastAchievedRewardOn;

    PLATFORM_RECORD(RewardsSaveData, (CollectedRewards, UnseenRewards, MissionLastAchievedRewardOn))
};
