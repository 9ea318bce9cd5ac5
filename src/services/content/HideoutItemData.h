#pragma once

#include "services/content/AssetData.h"

enum class HideoutItemType { Colours, Wall, Floor, Trophy };
BOOST_DESCRIBE_ENUM(HideoutItemType, Colours, Wall, Floor, Trophy)

/// The record of a hideout decoration.
class HideoutItemData : public AssetData {
public:
    /// Written when the item is awarded.
    int MissionAchievedOn = 0;
    int MinMissionRequired = 0;
    int UnlockedOrder = 0;
    /// Its key is what a saved room stores.
    AssetReference Prefab;
    AssetReference Sprite;
    AssetReference Wallpaper;
    AssetReference Flooring;
    ::HideoutItemType HideoutItemType = ::HideoutItemType::Colours;
    int CarouselPriority = 0;
    int InternalCarouselPriority = 0;
    bool HighlightInCarousel = false;

    ::AssetType AssetType() const override { return ::AssetType::HideoutItem; }

    PLATFORM_ASSET(HideoutItemData, AssetData, (MissionAchievedOn, MinMissionRequired, UnlockedOrder, Prefab, Sprite, Wallpaper, Flooring, HideoutItemType, CarouselPriority, InternalCarouselPriority, HighlightInCarousel))
};
