/*
 * Files each new asset in the full list and in the list of every kind it can be cast to. The
 * checks come before the first insertion, so a rejected asset changes no list.
 */
#include "progression/inventory/AssetIndex.h"

#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/HideoutItemData.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"

namespace {

template <class T>
void AddIfOfKind(AssetList<T>& list, const AssetPtr<AssetData>& asset) {
    if (const AssetPtr<T> match = asset.As<T>()) list.push_back(match);
}

}  // namespace

bool AssetIndex::Add(const AssetPtr<AssetData>& asset) {
    if (!asset || Find(asset->Key())) return false;
    All.push_back(asset);
    AddIfOfKind(Bosses, asset);
    AddIfOfKind(Characters, asset);
    AddIfOfKind(HideoutItems, asset);
    AddIfOfKind(Locations, asset);
    AddIfOfKind(Vehicles, asset);
    return true;
}

AssetPtr<AssetData> AssetIndex::Find(std::string_view key) const {
    // A linear search that gives null if no key matches. `Add` runs it for each asset, so filling
    // an index takes quadratic time.
    return FirstThat(All, [key](const AssetData& asset) { return asset.Key() == key; });
}
