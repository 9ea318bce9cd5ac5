#pragma once

#include "app/Game.h"
#include "services/content/GameCharacter.h"

/// Flags: the heroes that an asset belongs to.
enum class AssetCharacterRelationships {
    Zephyrin = 1,
    Plumara = 2,
    Tavrick = 4,
    Quillon = 8,
    Veltor = 16,
    Mirrah = 32,
    Brumelo = 64,
    Dovrin = 128,
};
BOOST_DESCRIBE_ENUM(AssetCharacterRelationships, Zephyrin, Plumara, Tavrick, Quillon, Veltor, Mirrah, Brumelo, Dovrin)
inline constexpr auto kEveryCharacter = static_cast<AssetCharacterRelationships>(-1);

/// Flags: the villains that an asset is tied to.
enum class AssetVillainRelationship { Grizmold = 1, Vesperra = 2, Duskraith = 4 };
BOOST_DESCRIBE_ENUM(AssetVillainRelationship, Grizmold, Vesperra, Duskraith)
inline constexpr AssetVillainRelationship kNoVillain{};

enum class AssetType { Location, Character, Vehicle, HideoutItem, Boss };
BOOST_DESCRIBE_ENUM(AssetType, Location, Character, Vehicle, HideoutItem, Boss)

enum class InventoryInclusionType { Include, Ignore };
BOOST_DESCRIBE_ENUM(InventoryInclusionType, Include, Ignore)

/// Something that the inventory and the save files know by a key.
class IAssetKey {
public:
    virtual ~IAssetKey() = default;
    virtual const std::string& Key() const = 0;
};

/// Something that belongs to some of the heroes.
class IAssetCharacterRelationship {
public:
    AssetCharacterRelationships CharacterRelationships{};

    bool IsCharacterInCharacterRelationships(GameCharacter gameCharacter) const;
};

/// The record of a piece of content that can be unlocked.
class AssetData : public Asset, public IAssetKey, public IAssetCharacterRelationship {
public:
    /// The store id of the pack that carries it.
    std::string IAPStoreID;
    InventoryInclusionType IncludeInInventory = InventoryInclusionType::Include;
    AssetVillainRelationship VillainRelationships = kNoVillain;
    bool UnlockedByDefault = false;

    const std::string& Key() const override { return AssetName(); }
    virtual std::string AnalyticsName() const { return Key(); }
    virtual ::AssetType AssetType() const = 0;

    PLATFORM_ASSET(AssetData, Asset, (IAPStoreID, IncludeInInventory, CharacterRelationships, VillainRelationships, UnlockedByDefault))
};
