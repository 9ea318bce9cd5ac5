/*
 * Picks hideout items as mission rewards and records what each hero has won and not yet looked at.
 * GetRewardForMission first asks IsRewardDue about the spacing since the hero's last reward, then
 * takes the uncollected items from StillToWin and narrows them to one with FittingFor and
 * FirstToGive. Choosing an item does not mark it as won; CollectReward does that through Give.
 * Setup must have run before a reward can be chosen or marked as seen. Load takes over the
 * profile's record, and Save hands it back.
 */
#include "progression/rewards/RewardsService.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/Mission.h"
#include "services/content/BossData.h"
#include "services/content/HideoutItemData.h"
#include "services/content/InventoryDatabase.h"
#include "services/save/PlayerProfile.h"

namespace {

using Items = RewardsService::Items;
using ListExtension::ContentToString;

// Lies below every mission number from 0 up, so 0 can still stand for a real reward.
constexpr int kNeverRewarded = -1;

// Compares the whole value, so passing `kNoVillain` selects the items that are tied to nobody.
Items TiedTo(Items items, AssetVillainRelationship villain) {
    return AllThat(std::move(items), [villain](const AssetData& item) { return item.VillainRelationships == villain; });
}

/// A boss gives what is tied to it, once the mission number allows; other missions give what is tied to no villain.
Items FittingFor(const Mission& mission, int missionNumber, const Items& candidates) {
    const std::shared_ptr<Objective> objective = mission.BossObjective();
    if (!objective) return TiedTo(candidates, kNoVillain);
    const AssetPtr<BossData> boss = Services::InventoryService()->GetBoss(objective->SelectedBoss());
    // Without boss data there is no villain to filter by, so every candidate stays in play.
    if (!boss) return candidates;

    const Items bossItems = TiedTo(candidates, boss->Villain);
    Log::Info("Boss items {}", ContentToString(bossItems, ","));
    if (bossItems.empty()) return TiedTo(candidates, kNoVillain);
    // With boss items that need missions 5 and 9, mission 6 leaves just the first. If none is
    // reached yet, the unfiltered candidates are returned, not the `kNoVillain` ones.
    const Items reached =
        AllThat(bossItems, [=](const HideoutItemData& item) { return item.MinMissionRequired <= missionNumber; });
    return reached.empty() ? candidates : reached;
}

/// An item that names a mission goes before those that name none, whether or not that mission has come.
AssetPtr<HideoutItemData> FirstToGive(const Items& items) {
    // `items` must not be empty, since front() is taken below; GetRewardForMission checks this
    // first. StillToWin has sorted the items, so the front one is meant to be the earliest in
    // unlock order.
    const Items flagged = AllThat(items, [](const HideoutItemData& item) { return item.MinMissionRequired > 0; });
    if (flagged.empty()) return items.front();
    // The lowest mission wins: among requirements 0, 8 and 5, the item with 5 is given.
    return *std::ranges::min_element(flagged, {}, [](const auto& item) { return item->MinMissionRequired; });
}

}  // namespace

void RewardsService::Setup() {
    _possibleRewards = Services::InventoryService()->HideoutItems();
    _isInitiated = true;
}

void RewardsService::Load(const PlayerProfile& profile) {
    // The record is shared with the profile, not copied, so later wins write straight into it. A
    // profile without one gets a fresh record, which reaches it on Save.
    _data = profile.RewardsSaveData ? profile.RewardsSaveData : std::make_shared<RewardsSaveData>();
    Log::Info("Loading in collected rewards {}", ToJson(_data->CollectedRewards));
    _possibleRewards = Services::InventoryService()->HideoutItems();

    for (const Enumerator& member : Enumerators<GameCharacter>()) {
        const auto hero = static_cast<GameCharacter>(member.Value);
        if (hero == GameCharacter::None) continue;
        for (const AssetPtr<HideoutItemData>& item : _possibleRewards) {
            if (!item->UnlockedByDefault || !item->IsCharacterInCharacterRelationships(hero)) continue;
            // The check keeps a default item from being added again on every load. Passing
            // `kNeverRewarded` leaves the hero's last reward number as it was, so default items do
            // not delay the next reward.
            if (!HasCollectedItem(hero, *item)) Give(hero, *item, kNeverRewarded);
        }
    }
}

void RewardsService::Save(PlayerProfile& profile) const {
    profile.RewardsSaveData = _data;
}

AssetPtr<HideoutItemData> RewardsService::GetRewardForMission(const Mission& mission, int missionNumber) {
    const GameCharacter hero = mission.MissionOwner();
    // Null is a normal result, both here and when nothing fits.
    if (!_isInitiated || !IsRewardDue(hero, missionNumber)) return nullptr;
    Log::Info("Can select reward for character {}", EnumName(hero));

    const Items fitting = FittingFor(mission, missionNumber, StillToWin(hero));
    Log::Info("reward items count{}", fitting.size());
    Log::Info("reward items count 2{}", fitting.size());
    if (fitting.empty()) return nullptr;
    const AssetPtr<HideoutItemData> reward = FirstToGive(fitting);
    reward->MissionAchievedOn = missionNumber;
    Log::Info("Selected reward item {}", reward->Key());
    return reward;
}

bool RewardsService::IsRewardDue(GameCharacter hero, int missionNumber) {
    // A hero who owns nothing gets a reward at once, whatever the bands say. Default items given
    // by Load count as owned, so such a hero goes through the bands with a last number of -1.
    if (_data->CollectedRewards[hero].empty()) return true;
    const int last = LastRewardNumber(hero);
    // A mission number that is not past the last rewarded one skips the spacing rule.
    if (last >= missionNumber) return true;

    const auto number = static_cast<float>(missionNumber);
    const bool due = std::ranges::any_of(RewardBands, [&](const ::RewardBands& band) {
        // The last band is recognised by its address, which is why the lambda must take `band` by
        // reference; a copy would never match. With no bands at all, nothing is due.
        const bool inBand =
            band.MinMaxBands.x <= number && (number < band.MinMaxBands.y || &band == &RewardBands.back());
        // With a spacing of 3 and a last reward on mission 4, mission 6 is 2 away and not due,
        // mission 7 is. Widened because subtracting a last number of -1 could overflow an int.
        return inBand && band.MissionSpacingBetweenUnlocks <= int64_t{missionNumber} - last;
    });
    Log::Info("Can select reward for character {} {} {}", EnumName(hero), due ? "True" : "False", last);
    return due;
}

Items RewardsService::StillToWin(GameCharacter hero) const {
    const auto order = [](const auto& item) { return item->UnlockedOrder; };
    Items items;
    for (const AssetPtr<HideoutItemData>& item : _possibleRewards) {
        if (!item->IsCharacterInCharacterRelationships(hero) || item->UnlockedByDefault) continue;
        // Inserting at the upper bound keeps the list sorted by `UnlockedOrder`, and items of
        // equal order stay in the order of `_possibleRewards`.
        if (!HasCollectedItem(hero, *item)) items.insert(std::ranges::upper_bound(items, order(item), {}, order), item);
    }
    Log::Info("canSelectReward {}", ContentToString(items, ","));
    const std::vector<std::string>* collected = _data->CollectedRewards.Find(hero);
    Log::Info("canSelectReward {}", collected ? ContentToString(*collected, ",") : "");
    return items;
}

// Writes the -1 for a hero who has no number yet, so callers can compare with or raise the
// returned reference directly.
int& RewardsService::LastRewardNumber(GameCharacter hero) {
    auto& numbers = _data->MissionLastAchievedRewardOn;
    if (!numbers.Contains(hero)) numbers[hero] = kNeverRewarded;
    return numbers[hero];
}

// The mission must hold a reward, as it is dereferenced unchecked.
void RewardsService::CollectReward(const Mission& mission) {
    Log::Info("Collecting reward for mission ");
    // Not the item's own `MissionAchievedOn`: all heroes share that record, and another's mission may have written it.
    Give(mission.MissionOwner(), *mission.Reward, mission.MissionNumber());
}

void RewardsService::Give(GameCharacter hero, const HideoutItemData& item, int missionNumber) {
    int& last = LastRewardNumber(hero);
    // The number never goes down: giving an item with 0 to a hero whose last reward was on mission
    // 7 leaves 7.
    last = std::max(last, missionNumber);
    // A new item enters both lists; RewardUsed later takes it out of the unseen one alone.
    // Duplicates are not checked here.
    _data->UnseenRewards[hero].push_back(item.Key());
    _data->CollectedRewards[hero].push_back(item.Key());
}

void RewardsService::RewardUsed(GameCharacter character, const std::string& itemKey) {
    // Leaving early also avoids indexing the map for a hero who has no unseen items.
    if (!_isInitiated || !HasUnseenHideoutItems(character)) return;
    // The removal happens inside the log call's argument and must be kept if the logging is ever
    // dropped. It erases every copy of the key.
    Log::Info("{}", std::erase(_data->UnseenRewards[character], itemKey));
}

void RewardsService::RewardUsed(GameCharacter character, const HideoutItemData& item) {
    RewardUsed(character, item.Key());
}

// Null `keys`, for a hero with no entry, gives an empty list. Filtering the known items means that
// a saved key without a matching item is left out, and a key saved twice lists its item once.
Items RewardsService::Listed(const std::vector<std::string>* keys) const {
    return AllThat(_possibleRewards,
                   [keys](const AssetData& item) { return keys && std::ranges::count(*keys, item.Key()); });
}

Items RewardsService::GetHideoutItems(GameCharacter character) const {
    return Listed(_data->CollectedRewards.Find(character));
}

Items RewardsService::GetUnseenHideoutItems(GameCharacter character) const {
    return Listed(_data->UnseenRewards.Find(character));
}

bool RewardsService::HasUnseenHideoutItems(GameCharacter character) const {
    const std::vector<std::string>* keys = _data->UnseenRewards.Find(character);
    return keys && !keys->empty();
}

bool RewardsService::HasCollectedItem(GameCharacter character, const HideoutItemData& item) const {
    const std::vector<std::string>* keys = _data->CollectedRewards.Find(character);
    return keys && std::ranges::count(*keys, item.Key());
}

void RewardsService::UnlockAllHideoutItems() {
    const Ref<InventoryService> inventory = Services::InventoryService();
    for (const AssetPtr<AssetData>& asset : inventory->AssetCatalog()->Items) {
        if (!asset) continue;
        inventory->Inventory().UnlockItem(asset, true);
        const AssetPtr<HideoutItemData> item = asset.As<HideoutItemData>();
        // Assets of other types are unlocked in the inventory but never enter the reward record.
        if (!item) continue;
        for (const Enumerator& hero : Enumerators<GameCharacter>())
            Give(static_cast<GameCharacter>(hero.Value), *item, 0);
    }
}
