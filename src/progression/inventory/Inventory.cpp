/*
 * Tracks unlocked assets as records and their "new" marks as plain keys. A key enters the recent
 * list through `UnlockItem` and moves to the viewed list through `ViewedAsset`, after which
 * unlocking it again does not mark it. The filtered lists are worked out from the marks on each
 * call.
 */
#include "progression/inventory/Inventory.h"

#include "services/content/BossData.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"

void Inventory::LoadWithReset(const InventorySaveData& saveData, const AssetIndex& catalogue) {
    _unlocked = {};
    for (const std::string& key : saveData.AssetIds) {
        // The catalogue has to be filled before this runs: a key it cannot resolve is also missing
        // from the next `Save`.
        if (const AssetPtr<AssetData> asset = catalogue.Find(key)) UnlockItem(asset, false);
    }
    // Taken over as they are, without a look at the catalogue.
    RecentlyUnlockedAssets = saveData.RecentlyUnlockedAssets;
    ViewedUnlockedAssets = saveData.ViewedUnlockedAssets;
}

InventorySaveData Inventory::Save() const {
    InventorySaveData saveData{{}, RecentlyUnlockedAssets, ViewedUnlockedAssets};
    for (const AssetPtr<AssetData>& asset : _unlocked.All) saveData.AssetIds.push_back(asset->Key());
    return saveData;
}

bool Inventory::IsUnlocked(const AssetData& assetData) const {
    return IsUnlocked(assetData.Key());
}

bool Inventory::IsRecent(const AssetData& assetData) const {
    return std::ranges::count(RecentlyUnlockedAssets, assetData.Key());
}

void Inventory::UnlockItem(const AssetPtr<AssetData>& assetData, bool setRecentlyUnlockedFlag) {
    // The asset must not be null; it is read before `Add` could reject it.
    const std::string& key = assetData->Key();
    const bool added = _unlocked.Add(assetData);
    Log::Info("Unlocking assets {} set recently unlocked? {}", key, setRecentlyUnlockedFlag ? "True" : "False");
    // Does not depend on `added`: an asset that was unlocked without the mark can still get it
    // later.
    if (setRecentlyUnlockedFlag && !IsRecent(*assetData) && !std::ranges::count(ViewedUnlockedAssets, key)) {
        RecentlyUnlockedAssets.push_back(key);
    }
    if (added && assetData.As<BossData>()) Log::Info("Unlocking boss data {}", key);
    if (assetData.As<LocationData>()) Log::Info("Unlocking Location Data {}", key);
}

void Inventory::ViewedAsset(std::string assetKey) {
    // A key that was not recent is not noted as viewed, so it can still become recent. The
    // parameter is a copy, so a key passed straight out of the recent list survives this erase.
    if (std::erase(RecentlyUnlockedAssets, assetKey) == 0) return;
    if (!std::ranges::count(ViewedUnlockedAssets, assetKey)) ViewedUnlockedAssets.push_back(std::move(assetKey));
}

void Inventory::ViewedAsset(const AssetData& assetData) {
    ViewedAsset(assetData.Key());
    Log::Info("VIEWED ASSET! {}", assetData.Key());
}

template <class T>
AssetList<T> Inventory::RecentAmong(AssetList<T> assets) const {
    // Filters its own copy of the list, so `_unlocked` keeps all its entries.
    return AllThat(std::move(assets), [this](const AssetData& asset) { return IsRecent(asset); });
}

bool Inventory::HasRecentlyUnlockedLocation() const {
    return !RecentAmong(_unlocked.Locations).empty();
}

AssetList<BossData> Inventory::RecentlyUnlockedBosses() const {
    return RecentAmong(_unlocked.Bosses);
}

AssetList<VehicleData> Inventory::RecentlyUnlockedVehicles() const {
    return RecentAmong(_unlocked.Vehicles);
}
