/*
 * Declares the service that joins two indexes of content, the catalogue and the locked items, with
 * the inventory of the active profile. Plain accessors give whole lists by reference, while the
 * `Get` queries return filtered or reordered copies. Both indexes are built from the public lists,
 * so a direct change to those shows only after `SortDatabase`.
 */
#pragma once

#include "app/startup/AbstractService.h"
#include "progression/inventory/Inventory.h"

class InventoryDatabase;
enum class LocationType;
struct PlayerProfile;

/// Knows every hero, vehicle, location, boss and hideout item, and which of them the active profile has.
class InventoryService : public AbstractService {
public:
    // Raised for an asset that was really added, and only if the caller asked for it.
    Event<> OnItemAddedToInventory;
    // Raised once per batch, after its last asset, whether or not anything in it was new.
    Event<> OnAllItemsAddedToInventory;

    /// The working catalogue: taken from `AssetCatalog` unless it is authored. Content packs append to it.
    AssetList<AssetData> Items;
    /// What is shown although the profile does not have it yet.
    AssetList<AssetData> LockedItems;

    void Setup() override;
    // Replaces the inventory of the previous profile; call it after `Setup`.
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    void SortDatabase();
    // Ignores null and keys that are already in the catalogue.
    void AddAssetToInventory(const AssetPtr<AssetData>& asset, bool notify);
    void AddAssetsToInvetory(const AssetList<AssetData>& assets);

    // Null until `Setup` has loaded it.
    const AssetPtr<InventoryDatabase>& AssetCatalog() const { return _assetCatalog; }
    ::Inventory& Inventory() { return _inventory; }
    // These five cover the whole catalogue, unlocked or not.
    const AssetList<BossData>& Bosses() const { return _catalogue.Bosses; }
    const AssetList<CharacterData>& Characters() const { return _catalogue.Characters; }
    const AssetList<HideoutItemData>& HideoutItems() const { return _catalogue.HideoutItems; }
    const AssetList<LocationData>& Locations() const { return _catalogue.Locations; }
    const AssetList<VehicleData>& Vehicles() const { return _catalogue.Vehicles; }
    // `LockedItems` by kind.
    const AssetList<BossData>& LockedBosses() const { return _locked.Bosses; }
    // Stays the same when a hero is unlocked; `GetLockedCharacters` takes the inventory into
    // account.
    const AssetList<CharacterData>& LockedCharacters() const { return _locked.Characters; }
    const AssetList<HideoutItemData>& LockedHideoutItems() const { return _locked.HideoutItems; }
    const AssetList<LocationData>& LockedLocations() const { return _locked.Locations; }
    const AssetList<VehicleData>& LockedVehicles() const { return _locked.Vehicles; }

    bool IsUnlocked(std::string_view key) const { return _inventory.IsUnlocked(key); }
    bool IsUnlocked(const AssetData& asset) const { return _inventory.IsUnlocked(asset); }
    // Looks through the catalogue, so a result says nothing about being unlocked. The cast comes
    // after the search, so a key that belongs to another kind gives null.
    template <class T = AssetData>
    AssetPtr<T> GetAssetById(std::string_view assetId) const {
        return _catalogue.Find(assetId).As<T>();
    }
    // The same search among unlocked assets only.
    template <class T = AssetData>
    AssetPtr<T> GetUnlockedAssetById(std::string_view assetId) const {
        return _inventory.FindUnlocked(assetId).As<T>();
    }

    // In these lists the recently unlocked come last.
    AssetList<BossData> GetUnlockedBosses() const;
    AssetList<CharacterData> GetUnlockedCharacters() const;
    AssetList<LocationData> GetUnlockedLocations() const;
    AssetList<VehicleData> GetUnlockedVehicles() const;
    AssetList<VehicleData> GetUnlockedVehicles(GameCharacter character) const;

    // Null if no unlocked boss has this villain.
    AssetPtr<BossData> GetBoss(AssetVillainRelationship villain) const;
    AssetList<CharacterData> GetLockedCharacters() const;
    AssetPtr<CharacterData> GetUnlockedCharacter(GameCharacter character) const;
    // Searches the locked list only, whatever the profile has unlocked.
    AssetPtr<CharacterData> GetLockedCharacter(GameCharacter character) const;
    bool IsCharacterUnlocked(GameCharacter character) const;
    AssetList<CharacterData> GetAllUnlockedCharactersExcept(GameCharacter character) const;
    // One entry per unlocked record, in the order of unlocking.
    std::vector<GameCharacter> GetUnlockedCharacterTypes() const;
    // Returns a copy, where `HideoutItems` gives a reference into the catalogue.
    AssetList<HideoutItemData> GetHideoutItems() const { return HideoutItems(); }
    AssetList<HideoutItemData> GetUnlockedHideoutItems() const { return _inventory.UnlockedHideoutItems(); }
    AssetList<HideoutItemData> GetUnlockedHideoutItems(GameCharacter character) const;
    bool IsLocationUnlocked(LocationType location) const;
    bool IsVehicleUnlocked(std::string_view storeID) const;
    /// A new vehicle first, whoever it belongs to; otherwise each of the hero's vehicles once before any repeats.
    AssetPtr<VehicleData> GetRandomUnlockedVehicleForCharacter(GameCharacter character);

private:
    AssetPtr<InventoryDatabase> _assetCatalog;
    // Index of `Items`. The saved keys of a profile are resolved against it.
    AssetIndex _catalogue;
    // Index of `LockedItems`. An asset may be in both indexes, as neither is checked against the
    // other.
    AssetIndex _locked;
    ::Inventory _inventory;
    // Vehicles already handed out, one pool for all heroes. It is not saved, and is emptied when
    // the asking hero has no usable vehicle outside it.
    AssetList<VehicleData> _vehicleDataPool;

    PLATFORM_COMPONENT(InventoryService, AbstractService, (Items))
};
