#pragma once

#include "shop/BrackenPurchasePackData.h"

namespace Brackenloft::IAPs {

/// One pack of the shop's catalogue.
struct BrackenIAP {
    std::string name;
    std::string storeId;
    bool isAvailable = false;
    bool isNew = false;
    bool isComingSoon = false;
    /// The key of a sprite.
    std::string typeIcon;
    /// The name of its folder of pictures; once loaded, the whole path.
    std::string storeFolder;
    std::string storeTitle;
    /// Bullet points, separated by U+2022.
    std::string storeDescription;
    bool isInStore = false;
    bool isBundle = false;
    std::string appVersion;
    /// Day/month/year with an optional time. The offer is always open if either is empty.
    std::string startDate;
    std::string endDate;
    std::vector<BrackenPurchasePackData> packIdList;
    std::vector<std::string> storeImages;
    /// The path of an ".mp4" in the streaming folder, or the id of a streamed video.
    std::string storeVideo;

    int packCount() const { return static_cast<int>(packIdList.size()); }
    const BrackenPurchasePackData* packIdAt(int index) const;
    bool containsPack(std::string_view packId) const;
    int storeImageCount() const { return static_cast<int>(storeImages.size()); }
    const std::string& storeImageAt(int index) const { return storeImages.at(index); }

    /// The offer opens an hour after its start and closes a day after its end; with an unreadable date it is closed.
    bool IsOfferOpen(Date now) const;

    PLATFORM_RECORD(BrackenIAP, (name, storeId, isAvailable, isNew, isComingSoon, typeIcon, storeFolder, storeTitle,
                                 storeDescription, isInStore, isBundle, appVersion, startDate, endDate, packIdList,
                                 storeImages, storeVideo))
};

/// A pack that the featured banner may show.
struct BrackenIAPFeatureData {
    std::string storeId;
    bool showDetails = false;

    PLATFORM_RECORD(BrackenIAPFeatureData, (storeId, showDetails))
};

/// The shop's catalogue.
struct BrackenIAPData {
    std::vector<BrackenIAP> iapList;
    std::vector<BrackenIAPFeatureData> featureList;

    bool IsFeatured(std::string_view storeId) const;
    /// Null unless the pack is featured and in the store.
    const BrackenIAPFeatureData* GetFeatureData(std::string_view storeId) const;
    /// For an unknown id, a record that has nothing but that id.
    BrackenIAP GetIAP(std::string_view storeId) const;

    PLATFORM_RECORD(BrackenIAPData, (iapList, featureList))
};

}  // namespace Brackenloft::IAPs
