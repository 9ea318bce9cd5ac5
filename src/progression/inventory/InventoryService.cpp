/*
 * Builds the catalogue, lets assets be added to it while the game runs, and answers what the
 * active profile has unlocked. `Setup` has to come before `Load`, because saved keys are resolved
 * against the catalogue. From then on most queries filter the lists of the profile's inventory,
 * while the locked lists come from an index of their own.
 */
#include "progression/inventory/InventoryService.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "app/util/RandomService.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/HideoutItemData.h"
#include "services/content/InventoryDatabase.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"
#include "services/save/PlayerProfile.h"

namespace {

template <class T>
AssetList<T> RecentLast(AssetList<T> assets, const Inventory& inventory) {
    // Passes a copy, since the second pass needs the full list. Order is kept within both groups:
    // A, B, C with A and C recent becomes B, A, C.
    AssetList<T> ordered = AllThat(assets, [&](const AssetData& asset) { return !inventory.IsRecent(asset); });
    std::ranges::copy_if(assets, std::back_inserter(ordered),
                         [&](const auto& asset) { return inventory.IsRecent(*asset); });
    return ordered;
}

template <class T>
AssetList<T> UsableBy(AssetList<T> assets, GameCharacter hero) {
    return AllThat(std::move(assets), [hero](const AssetData& asset) {
        // The value for everybody is compared as a whole; any other value is asked about this one
        // hero.
        return asset.CharacterRelationships == kEveryCharacter || asset.IsCharacterInCharacterRelationships(hero);
    });
}

bool IsRecordOf(const CharacterData& record, GameCharacter hero) {
    Log::Info("{} {}", EnumName(record.CharacterName), EnumName(hero));
    return record.CharacterName == hero;
}

AssetPtr<CharacterData> RecordOf(const AssetList<CharacterData>& heroes, GameCharacter hero) {
    // Stops at the first match and gives null if there is none.
    return FirstThat(heroes, [hero](const CharacterData& record) { return IsRecordOf(record, hero); });
}

}  // namespace

void InventoryService::Setup() {
    _assetCatalog = Assets::Load<InventoryDatabase>("InventoryDatabase");
    if (_assetCatalog) {
        // An authored list is kept, whereas the locked list is replaced whenever the database
        // loads.
        if (Items.empty()) Items = _assetCatalog->Items;
        LockedItems = _assetCatalog->LockedItems;
    }
    // Runs even if the database did not load, so authored items are still indexed.
    SortDatabase();
}

void InventoryService::SortDatabase() {
    // Both indexes start empty, so this can be repeated after a change to either public list. Null
    // entries and repeated keys stay in those lists but do not reach the indexes. The profile's
    // inventory is not touched.
    _catalogue = {};
    _locked = {};
    for (const AssetPtr<AssetData>& asset : Items) _catalogue.Add(asset);
    for (const AssetPtr<AssetData>& asset : LockedItems) _locked.Add(asset);
}

void InventoryService::AddAssetToInventory(const AssetPtr<AssetData>& asset, bool notify) {
    if (!asset) return;
    Log::Info("Adding item to inventory database {}", asset->Key());
    // A key that is already known ends the call here, with no unlock and no event. `Items` grows
    // only after the index has accepted the asset, so a rejected one is not appended.
    if (!_catalogue.Add(asset)) return;
    Items.push_back(asset);
    Log::Info("Adding item to inventory database 2{}", asset->Key());
    // Marked as new, unlike the defaults unlocked in `Load`, because it arrived while the profile
    // was in use.
    if (asset->UnlockedByDefault) _inventory.UnlockItem(asset, true);
    Log::Info("Adding item to inventory database 3{}", asset->Key());
    if (!notify) return;
    Log::Info("Adding asset to inventory {}", asset->Key());
    OnItemAddedToInventory.Raise();
}

void InventoryService::AddAssetsToInvetory(const AssetList<AssetData>& assets) {
    // Compares addresses, so only the last element asks for the item event, even if the same asset
    // occurs twice. An empty list never reaches `back()`, yet the event below is still raised.
    for (const AssetPtr<AssetData>& asset : assets) AddAssetToInventory(asset, &asset == &assets.back());
    OnAllItemsAddedToInventory.Raise();
}

void InventoryService::Load(const PlayerProfile& profile) {
    // A profile without a record starts from an empty one, which also clears what the previous
    // profile had.
    _inventory.LoadWithReset(profile.InventorySaveData ? *profile.InventorySaveData : InventorySaveData{}, _catalogue);
    for (const AssetPtr<AssetData>& asset : _catalogue.All) {
        // Runs after the saved keys, so a default asset that is new to an old save is unlocked
        // too, behind the saved ones and without a "new" mark. One that is unlocked already is not
        // added twice.
        if (asset->UnlockedByDefault) _inventory.UnlockItem(asset, false);
    }
}

void InventoryService::Save(PlayerProfile& profile) const {
    // Hands over a fresh snapshot, so later unlocks reach the profile only with the next `Save`.
    profile.InventorySaveData = std::make_shared<InventorySaveData>(_inventory.Save());
}

AssetList<BossData> InventoryService::GetUnlockedBosses() const {
    return RecentLast(_inventory.UnlockedBosses(), _inventory);
}

AssetList<CharacterData> InventoryService::GetUnlockedCharacters() const {
    return RecentLast(_inventory.UnlockedCharacters(), _inventory);
}

AssetList<LocationData> InventoryService::GetUnlockedLocations() const {
    return RecentLast(_inventory.UnlockedLocations(), _inventory);
}

AssetList<VehicleData> InventoryService::GetUnlockedVehicles() const {
    return RecentLast(_inventory.UnlockedVehicles(), _inventory);
}

AssetList<VehicleData> InventoryService::GetUnlockedVehicles(GameCharacter character) const {
    // Filtering keeps the order, so recent vehicles still come last.
    return UsableBy(GetUnlockedVehicles(), character);
}

AssetPtr<BossData> InventoryService::GetBoss(AssetVillainRelationship villain) const {
    // Searches unlocked bosses only, so a boss that is merely in the catalogue gives null.
    return FirstThat(_inventory.UnlockedBosses(), [villain](const BossData& boss) { return boss.Villain == villain; });
}

AssetList<CharacterData> InventoryService::GetLockedCharacters() const {
    // Compares record addresses, not keys: a hero leaves this list once the unlocked record under
    // its key is this very object.
    return AllThat(_locked.Characters,
                   [this](const CharacterData& hero) { return _inventory.FindUnlocked(hero.Key()).Get() != &hero; });
}

AssetPtr<CharacterData> InventoryService::GetUnlockedCharacter(GameCharacter character) const {
    return RecordOf(_inventory.UnlockedCharacters(), character);
}

AssetPtr<CharacterData> InventoryService::GetLockedCharacter(GameCharacter character) const {
    // Does not ask the inventory, so it can also find a hero that `GetLockedCharacters` leaves
    // out.
    return RecordOf(_locked.Characters, character);
}

bool InventoryService::IsCharacterUnlocked(GameCharacter character) const {
    return static_cast<bool>(GetUnlockedCharacter(character));
}

AssetList<CharacterData> InventoryService::GetAllUnlockedCharactersExcept(GameCharacter character) const {
    return AllThat(_inventory.UnlockedCharacters(),
                   [character](const CharacterData& hero) { return !IsRecordOf(hero, character); });
}

std::vector<GameCharacter> InventoryService::GetUnlockedCharacterTypes() const {
    std::vector<GameCharacter> types;
    for (const AssetPtr<CharacterData>& hero : _inventory.UnlockedCharacters()) types.push_back(hero->CharacterName);
    return types;
}

AssetList<HideoutItemData> InventoryService::GetUnlockedHideoutItems(GameCharacter character) const {
    // In the order of unlocking; recent items are not moved to the end.
    return UsableBy(_inventory.UnlockedHideoutItems(), character);
}

bool InventoryService::IsLocationUnlocked(LocationType location) const {
    return std::ranges::any_of(_inventory.UnlockedLocations(), [location](const auto& record) {
        Log::Info("Checking if location is unlocked {} {}", EnumName(record->LocationName), EnumName(location));
        return record->LocationName == location;
    });
}

bool InventoryService::IsVehicleUnlocked(std::string_view storeID) const {
    // Goes by `IAPStoreID`; to ask by asset key, use `IsUnlocked`.
    return std::ranges::any_of(_inventory.UnlockedVehicles(), [storeID](const auto& vehicle) {
        Log::Info("{} {}", vehicle->IAPStoreID, storeID);
        return vehicle->IAPStoreID == storeID;
    });
}

AssetPtr<VehicleData> InventoryService::GetRandomUnlockedVehicleForCharacter(GameCharacter character) {
    const AssetList<VehicleData> usable = UsableBy(_inventory.UnlockedVehicles(), character);
    AssetList<VehicleData> candidates = usable;
    // With vehicles A and B and nothing marked as new, the first call may give A and the second
    // then gives B. The third finds no candidate, empties the pool and chooses from both again.
    std::erase_if(candidates, [this](const auto& vehicle) {
        return std::count(_vehicleDataPool.begin(), _vehicleDataPool.end(), vehicle);
    });
    if (candidates.empty()) {
        _vehicleDataPool.clear();
        candidates = usable;
    }
    // Still empty after the refill means that the hero has no usable vehicle. This is tested
    // before the new vehicles, so such a hero gets null even if one is waiting.
    if (candidates.empty()) return nullptr;

    const AssetList<VehicleData> recent = _inventory.RecentlyUnlockedVehicles();
    Log::Info("Has Recently unlocked vehicles? {}", recent.empty() ? "False" : "True");
    // Nothing here removes the "new" mark, so the same vehicle comes back on each call until it is
    // reported as viewed.
    if (!recent.empty()) {
        Log::Info("What is the selected vehicle?? {}", recent.front()->Key());
        return _vehicleDataPool.emplace_back(recent.front());
    }
    // Shuffles the candidates and takes the first, from the generator kept under this name.
    ListExtension::Shuffle(candidates, Services::Random()->RandomGenerator("Vehicles"));
    return _vehicleDataPool.emplace_back(candidates.front());
}
