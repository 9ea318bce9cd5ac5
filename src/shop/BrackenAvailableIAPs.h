#pragma once

#include "app/Game.h"

namespace platform {
class Sprite;
}

/// A pack that may be promoted.
struct BrackenIAPItem {
    std::string storeID;
    std::string debugStoreID;
    std::string PackTitleKey;
    AssetPtr<Sprite> PopupImage;
    AssetPtr<Sprite> SmallImage;
    /// Below the streaming folder; may be empty.
    std::string VideoPath;
    /// It is the one to promote after a boss mission.
    bool IsBoss = false;

    const std::string& GetStoreID() const;

    PLATFORM_RECORD(BrackenIAPItem, (storeID, debugStoreID, PackTitleKey, PopupImage, SmallImage, VideoPath, IsBoss))
};

/// One store's promotable packs, in the order they are promoted.
struct BrackenIAPItemPlatform {
    std::vector<BrackenIAPItem> AvailablePacks;

    PLATFORM_RECORD(BrackenIAPItemPlatform, (AvailablePacks))
};

/// The promotable packs of every store.
class BrackenAvailableIAPs : public Asset {
public:
    BrackenIAPItemPlatform iOS, GooglePlay, Amazon;

    const BrackenIAPItemPlatform& GetIAPDataForPlatform() const { return GooglePlay; }

    PLATFORM_ASSET(BrackenAvailableIAPs, Asset, (iOS, GooglePlay, Amazon))
};

/// When packs are promoted.
class IAPNotificationSettings : public Asset {
public:
    /// The hub promotes only when it is reached from one of these screens.
    std::vector<std::string> ShowWhenVisitingFrom;
    /// On every so many visits to the hub; below 1, never.
    int HubFrequency = 1;
    /// A run's end promotes when the hub's visits are a multiple of this; below 1, time decides.
    int EndRunFrequency = 0;
    float SecondsBeforeShowingNextEndRunPopup = 0;
    bool ForceShowAfterBeatingBossMissions = false;

    PLATFORM_ASSET(IAPNotificationSettings, Asset,
                   (ShowWhenVisitingFrom, HubFrequency, EndRunFrequency, SecondsBeforeShowingNextEndRunPopup,
                    ForceShowAfterBeatingBossMissions))
};
