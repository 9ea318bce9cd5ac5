#pragma once

#include "app/startup/AbstractService.h"
#include "progression/inventory/AssetIndex.h"
#include "progression/rewards/RewardsSaveData.h"

namespace Lumo::Game::Missions {
class Mission;
}
struct PlayerProfile;

/// How far apart rewards lie over a stretch of mission numbers.
struct RewardBands {
    /// From x up to but not including y. The last band has no end.
    Vec2 MinMaxBands;
    int MissionSpacingBetweenUnlocks = 0;

    PLATFORM_RECORD(RewardBands, (MinMaxBands, MissionSpacingBetweenUnlocks))
};

/// Chooses the hideout item that a mission wins, and remembers what each hero has won.
class RewardsService : public AbstractService {
public:
    using Items = AssetList<HideoutItemData>;

    std::vector<::RewardBands> RewardBands;

    void Setup() override;
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    bool IsInitiated() const { return _isInitiated; }
    const Items& PossibleRewards() const { return _possibleRewards; }

    /// Empty if no reward is due, or nothing is left to win.
    AssetPtr<HideoutItemData> GetRewardForMission(const Mission& mission, int missionNumber);
    void CollectReward(const Mission& mission);
    /// The player has seen the item.
    void RewardUsed(GameCharacter character, const std::string& itemKey);
    void RewardUsed(GameCharacter character, const HideoutItemData& item);

    Items GetHideoutItems(GameCharacter character) const;
    Items GetUnseenHideoutItems(GameCharacter character) const;
    bool HasUnseenHideoutItems(GameCharacter character) const;
    bool HasCollectedItem(GameCharacter character, const HideoutItemData& item) const;

    /// A debug command.
    void UnlockAllHideoutItems();

private:
    bool IsRewardDue(GameCharacter hero, int missionNumber);
    Items StillToWin(GameCharacter hero) const;
    Items Listed(const std::vector<std::string>* keys) const;
    int& LastRewardNumber(GameCharacter hero);
    void Give(GameCharacter hero, const HideoutItemData& item, int missionNumber);

    bool _isInitiated = false;
    Items _possibleRewards;
    std::shared_ptr<RewardsSaveData> _data = std::make_shared<RewardsSaveData>();

    PLATFORM_COMPONENT(RewardsService, AbstractService, (RewardBands))
};
