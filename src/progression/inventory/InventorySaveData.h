#pragma once

#include "app/Game.h"

/// The keys of what a profile has unlocked, of what is new to it, and of what it has seen since.
struct InventorySaveData {
    std::vector<std::string> AssetIds;
    std::vector<std::string> RecentlyUnlockedAssets;
    std::vector<std::string> ViewedUnlockedAssets;

    PLATFORM_RECORD(InventorySaveData, (AssetIds, RecentlyUnlockedAssets, ViewedUnlockedAssets))
};
