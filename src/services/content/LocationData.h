#pragma once

#include "services/content/AssetData.h"
#include "services/content/LocationType.h"
#include "services/content/TrackSegmentPool.h"

namespace platform {
class Sequence;
}

/// What a run has loaded ahead; held, so that a screen loaded over the run does not let it go again.
using PreloadedAssets = std::vector<platform::AnyAssetPtr>;

/// Loads a template and the meshes it names into `into`, so that its first copy does not stall a frame. Nothing for an
/// unknown key.
void PreloadTemplate(const AssetReference& reference, PreloadedAssets& into);

/// The music and the pools that a location and its sub-locations both have.
struct TrackSegmentPools {
    AssetReference BGMusic;
    std::vector<TrackSegmentPool> BlankSegments;
    std::vector<TrackSegmentPool> EasySegments;
    std::vector<TrackSegmentPool> MediumSegments;
    std::vector<TrackSegmentPool> HardSegments;

    void Setup();

    PLATFORM_RECORD(TrackSegmentPools, (BGMusic, BlankSegments, EasySegments, MediumSegments, HardSegments))
};

/// A location's own pools.
struct TrackSegmentDefaultPool : TrackSegmentPools {
    /// The tiles that carry a vehicle or a portal.
    std::vector<TrackSegmentPool> SpecialSegments;

    void Setup();

    PLATFORM_DERIVED_RECORD(TrackSegmentDefaultPool, TrackSegmentPools, (SpecialSegments))
};

/// A themed stretch inside a location.
struct TrackSegmentSubLocationPool : TrackSegmentPools {
    std::string SubLocationName;
    Color SkyBoxTintOnEnter;
    Color ObjectTintOnEnter;

    PLATFORM_DERIVED_RECORD(TrackSegmentSubLocationPool, TrackSegmentPools,
                            (SubLocationName, SkyBoxTintOnEnter, ObjectTintOnEnter))
};

/// The fixed tiles of one tutorial step.
struct TutorialSegments {
    std::vector<TrackSegmentData> Segments;

    PLATFORM_RECORD(TutorialSegments, (Segments))
};

/// A place to run through: how it looks, and the pools its track is drawn from. A query whose pool is missing logs an
/// error and gives the layer's blank, or failing that a plain tile.
class LocationData final : public AssetData {
public:
    LocationType LocationName = LocationType::City;
    AssetReference Skyline;
    AssetReference SetDressing;
    Color SkyTopColor;
    Color SkyBottomColor;
    Color FogColor;
    std::string LocationNameKey;
    AssetReference LocationPickup;
    AssetPtr<Sequence> TransitionTimeline;
    AssetReference TransitionPrefab;
    AssetReference TransitionBackground;
    TrackSegmentDefaultPool DefaultPool;
    std::vector<::TutorialSegments> TutorialSegments;
    std::vector<TrackSegmentSubLocationPool> SubLocationsPool;

    ::AssetType AssetType() const override { return ::AssetType::Location; }

    /// Prepares the record for a run.
    void SetupSublocation();
    /// The templates of the on-foot track, its sub-locations' too: what is loaded ahead, with the meshes they name, so
    /// that no tile stalls a frame when it is first placed.
    std::vector<AssetReference> TrackTiles() const;
    bool HasSubLocations() const { return !_subLocationsPool.empty(); }
    void ChangeSubLocation();
    bool IsDefaultSubLocation() const { return !_useSubLocation; }
    void ResetSubLocationToDefault() { _useSubLocation = false; }
    AssetReference GetBGMusic() const;
    Color GetSkyboxTint() const;
    Color GetObjectTint() const;

    std::optional<TrackSegmentData> SelectSpecialTrackFromPool(TrackSegmentType type, TrackPlacement placementType);
    TrackSegmentData SelectBlankTrackFromPool(TrackLayers layer, TrackSegmentType type);
    TrackSegmentData SelectBlankTrackFromSublocationPool(int sublocation, TrackSegmentType type);
    TrackSegmentData SelectEasyTrackFromPool(TrackLayers layer, TrackSegmentType type, TrackPlacement placementType);
    TrackSegmentData SelectMediumTrackFromPool(TrackLayers layer, TrackSegmentType type, TrackPlacement placementType);
    TrackSegmentData SelectHardTrackFromPool(TrackLayers layer, TrackSegmentType type, TrackPlacement placementType);

private:
    using PoolList = std::vector<TrackSegmentPool> TrackSegmentPools::*;

    size_t CurrentSubLocation() const { return _subLocationsPool[_currentSublocationIndex]; }
    void ShuffleSubLocations();
    TrackSegmentData SelectDefaultBlank(TrackLayers layer, TrackSegmentType type);
    std::optional<TrackSegmentData> SelectFromList(PoolList list, TrackLayers layer, TrackSegmentType type,
                                                   TrackPlacement placementType);

    /// Indices into `SubLocationsPool`, in visiting order.
    std::vector<size_t> _subLocationsPool;
    bool _useSubLocation = false;
    int _currentSublocationIndex = 0;

    PLATFORM_ASSET(LocationData, AssetData,
                   (LocationName, Skyline, SetDressing, SkyTopColor, SkyBottomColor, FogColor, LocationNameKey,
                    LocationPickup, TransitionTimeline, TransitionPrefab, TransitionBackground, DefaultPool,
                    TutorialSegments, SubLocationsPool))
};
