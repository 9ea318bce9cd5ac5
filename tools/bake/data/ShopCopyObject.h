#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

namespace bake {

/// The copy keys of a pack's texts.
struct IAPCopyItem {
    std::string storeTitle, storeID, storeDescription;
};

/// The copy keys of the featured banner's texts for a pack.
struct FeatureBannerCopyItem {
    std::string storeID, bannerTitle, bannerButton;
};

/// Which copy keys the shop shows for each pack and banner.
struct ShopCopyObject {
    std::vector<IAPCopyItem> iapCopyList;
    std::vector<FeatureBannerCopyItem> featureBannerList;

    /// Writes the shop's texts into the streaming folder, a file for each language of the copy sheet.
    void ExportLocalisedCopy(const Source& sheet, Output& output) const;
};

void BakeShopCopy(const Source& source, const Sources& sources, Output& output);

}  // namespace bake
