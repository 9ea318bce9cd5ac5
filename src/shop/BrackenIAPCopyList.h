/*
 * Carries the shop's wording for one language, whose entries are matched to the catalogue's packs
 * by `storeID`.
 */
#pragma once

#include "app/Game.h"

namespace Brackenloft::IAPs {

/// A pack's texts in one language.
struct BrackenIAPCopy {
    std::string storeID;
    std::string packId;
    std::string storeTitle;
    std::string storeDescription;
    std::string storeVideo;
    std::vector<std::string> storeImages;

    PLATFORM_RECORD(BrackenIAPCopy, (storeID, packId, storeTitle, storeDescription, storeVideo, storeImages))
};

/// The featured banner's texts for a pack.
struct BrackenIAPBannerCopy {
    std::string storeID;
    std::string bannerTitle;
    std::string bannerButton;

    PLATFORM_RECORD(BrackenIAPBannerCopy, (storeID, bannerTitle, bannerButton))
};

/// The shop's texts in one language.
struct BrackenIAPCopyList {
    std::vector<BrackenIAPCopy> iapCopyList;
    std::vector<BrackenIAPBannerCopy> featureBannerCopyList;

    // Gives the first banner with this id, or null if there is none. The pointer leads into
    // `featureBannerCopyList`, so it holds only while this list lives and that vector is not
    // changed.
    const BrackenIAPBannerCopy* GetBannerCopy(std::string_view storeId) const {
        const auto found = std::ranges::find(featureBannerCopyList, storeId, &BrackenIAPBannerCopy::storeID);
        return found == featureBannerCopyList.end() ? nullptr : &*found;
    }

    PLATFORM_RECORD(BrackenIAPCopyList, (iapCopyList, featureBannerCopyList))
};

}  // namespace Brackenloft::IAPs
