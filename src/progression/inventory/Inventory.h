#pragma once

#include "progression/inventory/AssetIndex.h"
#include "progression/inventory/InventorySaveData.h"

/// What the active profile has unlocked, and which of that is still new to the player.
class Inventory {
public:
    std::vector<std::string> RecentlyUnlockedAssets;
    /// A key in here never becomes recent again.
    std::vector<std::string> ViewedUnlockedAssets;

    const AssetList<AssetData>& UnlockedAssets() const { return _unlocked.All; }
    const AssetList<BossData>& UnlockedBosses() const { return _unlocked.Bosses; }
    const AssetList<CharacterData>& UnlockedCharacters() const { return _unlocked.Characters; }
    const AssetList<HideoutItemData>& UnlockedHideoutItems() const { return _unlocked.HideoutItems; }
    const AssetList<LocationData>& UnlockedLocations() const { return _unlocked.Locations; }
    const AssetList<VehicleData>& UnlockedVehicles() const { return _unlocked.Vehicles; }

    /// Starts again from a saved record. Unlocked keys that the catalogue lacks are dropped.
    void LoadWithReset(const InventorySaveData& saveData, const AssetIndex& catalogue);
    InventorySaveData Save() const;

    AssetPtr<AssetData> FindUnlocked(std::string_view key) const { return _unlocked.Find(key); }
    bool IsUnlocked(std::string_view key) const { return static_cast<bool>(FindUnlocked(key)); }
    bool IsUnlocked(const AssetData& assetData) const;
    bool IsRecent(const AssetData& assetData) const;
    void UnlockItem(const AssetPtr<AssetData>& assetData, bool setRecentlyUnlockedFlag);
    void ViewedAsset(std::string assetKey);
    void ViewedAsset(const AssetData& assetData);

    bool HasRecentlyUnlockedBosses() const { return !RecentlyUnlockedBosses().empty(); }
    bool HasRecentlyUnlockedVehicles() const { return !RecentlyUnlockedVehicles().empty(); }
    bool HasRecentlyUnlockedLocation() const;
    AssetList<BossData> RecentlyUnlockedBosses() const;
    AssetList<VehicleData> RecentlyUnlockedVehicles() const;

private:
    template <class T>
    AssetList<T> RecentAmong(AssetList<T> assets) const;

    AssetIndex _unlocked;
};
