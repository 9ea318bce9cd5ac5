#pragma once

#include "services/content/AssetData.h"

class BossData;
class CharacterData;
class HideoutItemData;
class LocationData;
class VehicleData;

template <class T>
using AssetList = std::vector<AssetPtr<T>>;

template <class T, class Test>
AssetList<T> AllThat(AssetList<T> assets, Test test) {
    std::erase_if(assets, [&](const AssetPtr<T>& asset) { return !test(*asset); });
    return assets;
}

template <class T, class Test>
AssetPtr<T> FirstThat(const AssetList<T>& assets, Test test) {
    for (const AssetPtr<T>& asset : assets) {
        if (test(*asset)) return asset;
    }
    return nullptr;
}

/// Asset records by key and by kind, in the order they were added. A key keeps its first record.
struct AssetIndex {
    AssetList<AssetData> All;
    AssetList<BossData> Bosses;
    AssetList<CharacterData> Characters;
    AssetList<HideoutItemData> HideoutItems;
    AssetList<LocationData> Locations;
    AssetList<VehicleData> Vehicles;

    /// False if there is no record, or its key is there already.
    bool Add(const AssetPtr<AssetData>& asset);
    AssetPtr<AssetData> Find(std::string_view key) const;
};
