#pragma once

#include "app/Game.h"

namespace Brackenloft::IAPs {

/// A content pack that a record of the shop delivers.
struct BrackenPurchasePackData {
    /// The content key of its asset records.
    std::string packID;
    /// The store's asset pack that brings it; empty if it comes through the content catalogue.
    std::string androidAssetPack;

    PLATFORM_RECORD(BrackenPurchasePackData, (packID, androidAssetPack))
};

}  // namespace Brackenloft::IAPs
