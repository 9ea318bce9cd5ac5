#pragma once

#include "services/content/AssetData.h"

/// The records that are part of the game itself.
class InventoryDatabase : public Asset {
public:
    std::vector<AssetPtr<AssetData>> Items;
    /// What the game shows before it is in the inventory.
    std::vector<AssetPtr<AssetData>> LockedItems;

    PLATFORM_ASSET(InventoryDatabase, Asset, (Items, LockedItems))
};
