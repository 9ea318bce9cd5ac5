/*
 * Draws the tiles of a run from a location's pools and gathers the templates to load ahead.
 * SetupSublocation has to run first, as it fills the visiting order that sub-location lookups go
 * through. After that ChangeSubLocation moves `_useSubLocation` and `_currentSublocationIndex` on,
 * and those two decide where music, tints and tiles come from. A graded draw tries the current
 * sub-location, then the default pools, then an easier list, and ends at a blank, so it always
 * returns a tile.
 */
#include "services/content/LocationData.h"

#include <numeric>

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "app/util/RandomService.h"
#include "platform/core/Json.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Template.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/save/GameData.h"

namespace {

/// Up to this many missions a hero meets the sub-locations in their authored order.
constexpr int kMissionsInOrder = 5;
constexpr int kNoSublocation = TrackSegmentData::kNoSublocation;

using Pools = std::vector<TrackSegmentPool>;

/// Loads every mesh that a field of `data`, or of its children, names.
void PreloadMeshes(const Json& data, PreloadedAssets& into) {
    // A string counts as a mesh key only if the assets know it as one; other text is passed over
    // without a load.
    if (data.is_string()) {
        if (Assets::Has(data.get_ref<const std::string&>(), TypeName<Mesh>()))
            into.push_back(Assets::Load<Mesh>(data.get<std::string>()));
        return;
    }
    // Arrays and objects are both walked, an object by its values, so a mesh is found at any
    // depth.
    if (data.is_structured()) {
        for (const Json& each : data) PreloadMeshes(each, into);
    }
}

/// From the first pool of that type, on that layer if one is given.
std::optional<TrackSegmentData> DrawFrom(Pools& pools, std::optional<TrackLayers> layer, TrackSegmentType type,
                                         TrackPlacement placement, int sublocation) {
    // Only the first match is asked. If that pool has no segments the result is empty, and later
    // pools are not tried.
    for (TrackSegmentPool& pool : pools) {
        if (pool.type == type && (!layer || pool.layer == layer)) return pool.SelectFromPool(placement, sublocation);
    }
    return std::nullopt;
}

// Has to be asked before DrawFrom where the placement matters, because SelectFromPool gives a
// segment of another placement sooner than none.
bool Offers(const Pools& pools, TrackLayers layer, TrackSegmentType type, TrackPlacement placement) {
    return std::ranges::any_of(pools, [=](const TrackSegmentPool& pool) {
        return pool.type == type && pool.layer == layer && pool.HasPlacement(placement);
    });
}

}  // namespace

void PreloadTemplate(const AssetReference& reference, PreloadedAssets& into) {
    if (!reference || !Assets::Has(reference.Key, TypeName<Template>())) return;
    if (const auto original = Assets::Load<Template>(reference.Key)) {
        PreloadMeshes(original->Data(), into);
        into.push_back(original);
    }
}

void TrackSegmentPools::Setup() {
    for (Pools* pools : {&BlankSegments, &EasySegments, &MediumSegments, &HardSegments}) {
        for (TrackSegmentPool& pool : *pools) pool.Setup();
    }
}

// Not virtual, so this hides the base version and has to call it. Called through a
// TrackSegmentPools reference, Setup would not refill the special pools.
void TrackSegmentDefaultPool::Setup() {
    TrackSegmentPools::Setup();
    for (TrackSegmentPool& pool : SpecialSegments) pool.Setup();
}

void LocationData::SetupSublocation() {
    // Rebuilt as 0, 1, 2 and so on, the authored order, which also undoes the shuffle of an
    // earlier run.
    _subLocationsPool.resize(SubLocationsPool.size());
    std::iota(_subLocationsPool.begin(), _subLocationsPool.end(), 0);
    _useSubLocation = false;

    const GameCharacter hero = Services::Data()->SelectedCharacter;
    // With 5 missions completed the order is still the authored one; from 6 on it is shuffled.
    if (Services::ProfileStatsService()->MissionStats().MissionsCompleted.GetStat(hero) > kMissionsInOrder) {
        ShuffleSubLocations();
    } else {
        // One before the first place, since ChangeSubLocation steps before it tests: -1 becomes 0.
        _currentSublocationIndex = kNoSublocation;
    }
    DefaultPool.Setup();
    for (TrackSegmentSubLocationPool& subLocation : SubLocationsPool) subLocation.Setup();
}

std::vector<AssetReference> LocationData::TrackTiles() const {
    std::vector<AssetReference> tiles;
    const auto add = [&tiles](const Pools& pools) {
        for (const TrackSegmentPool& pool : pools) {
            // Vehicle and spawner pools are left out, in the special list too. A template that
            // several segments use is listed once for each of them.
            if (pool.type != TrackSegmentType::Character) continue;
            for (const TrackSegmentData& segment : pool.Segments) tiles.push_back(segment.TrackSegment);
        }
    };
    const auto addPlace = [&add](const TrackSegmentPools& place) {
        for (const Pools* pools :
             {&place.BlankSegments, &place.EasySegments, &place.MediumSegments, &place.HardSegments})
            add(*pools);
    };
    // Added apart, because addPlace sees only the base type, which has no special pools.
    add(DefaultPool.SpecialSegments);
    addPlace(DefaultPool);
    // A sub-location comes in the middle of the run, with no screen to load behind, so its tiles are loaded too.
    for (const TrackSegmentSubLocationPool& each : SubLocationsPool) addPlace(each);
    return tiles;
}

void LocationData::ShuffleSubLocations() {
    ListExtension::Shuffle(_subLocationsPool, Services::Random()->RandomGenerator("Sublocation"));
}

// Steps on through the visiting order. With three sub-locations, index 2 becomes 3, fails the test
// and goes back to 0 under a new order, which may begin with the sub-location just left.
void LocationData::ChangeSubLocation() {
    if (!HasSubLocations()) return;
    _useSubLocation = true;
    Log::Info("Changing to sublocation");
    if (++_currentSublocationIndex < std::ssize(_subLocationsPool)) return;
    _currentSublocationIndex = 0;
    ShuffleSubLocations();
}

// The lookup stays in range because only ChangeSubLocation sets `_useSubLocation`, and it leaves
// the index on an existing place.
AssetReference LocationData::GetBGMusic() const {
    return _useSubLocation ? SubLocationsPool[CurrentSubLocation()].BGMusic : DefaultPool.BGMusic;
}

Color LocationData::GetSkyboxTint() const {
    return _useSubLocation ? SubLocationsPool[CurrentSubLocation()].SkyBoxTintOnEnter : Color::White();
}

Color LocationData::GetObjectTint() const {
    return _useSubLocation ? SubLocationsPool[CurrentSubLocation()].ObjectTintOnEnter : Color::White();
}

// Draws from the default pool even inside a sub-location. No layer is asked for, so the first pool
// of that type decides, and the caller must handle an empty result.
std::optional<TrackSegmentData> LocationData::SelectSpecialTrackFromPool(TrackSegmentType type,
                                                                         TrackPlacement placementType) {
    return DrawFrom(DefaultPool.SpecialSegments, std::nullopt, type, placementType, kNoSublocation);
}

// The end of the fallbacks. Without a blank pool it still returns a tile, one with no template and
// the default length of 10 rows.
TrackSegmentData LocationData::SelectDefaultBlank(TrackLayers layer, TrackSegmentType type) {
    if (auto blank = DrawFrom(DefaultPool.BlankSegments, layer, type, TrackPlacement::Normal, kNoSublocation))
        return *blank;
    Log::Error("{} has no blank {} segment for the {} layer", Key(), EnumName(type), EnumName(layer));
    return {.Layer = layer};
}

TrackSegmentData LocationData::SelectBlankTrackFromPool(TrackLayers layer, TrackSegmentType type) {
    if (_useSubLocation) {
        Pools& pools = SubLocationsPool[CurrentSubLocation()].BlankSegments;
        // The tile is stamped with its place in the visiting order, not with an index into
        // `SubLocationsPool`.
        if (auto blank = DrawFrom(pools, layer, type, TrackPlacement::Normal, _currentSublocationIndex)) return *blank;
    }
    return SelectDefaultBlank(layer, type);
}

// `sublocation` is a place in the visiting order: with the order 2, 0, 1, a value of 0 reads
// `SubLocationsPool[2]`. Values out of range, kNoSublocation among them, get the default ground
// blank.
TrackSegmentData LocationData::SelectBlankTrackFromSublocationPool(int sublocation, TrackSegmentType type) {
    if (sublocation >= 0 && sublocation < std::ssize(_subLocationsPool)) {
        Pools& pools = SubLocationsPool[_subLocationsPool[sublocation]].BlankSegments;
        if (auto blank = DrawFrom(pools, std::nullopt, type, TrackPlacement::Normal, sublocation)) return *blank;
    }
    return SelectDefaultBlank(TrackLayers::Ground, type);
}

// `list` is a pointer to member, so one body serves each difficulty, for a sub-location and the
// default pool alike. Empty means that neither offers this placement, and the caller then picks an
// easier list.
std::optional<TrackSegmentData> LocationData::SelectFromList(PoolList list, TrackLayers layer, TrackSegmentType type,
                                                             TrackPlacement placementType) {
    if (_useSubLocation) {
        Pools& pools = SubLocationsPool[CurrentSubLocation()].*list;
        if (Offers(pools, layer, type, placementType)) {
            return DrawFrom(pools, layer, type, placementType, _currentSublocationIndex);
        }
    }
    if (!Offers(DefaultPool.*list, layer, type, placementType)) return std::nullopt;
    return DrawFrom(DefaultPool.*list, layer, type, placementType, kNoSublocation);
}

TrackSegmentData LocationData::SelectEasyTrackFromPool(TrackLayers layer, TrackSegmentType type,
                                                       TrackPlacement placementType) {
    // If this finds nothing inside a sub-location, the draw below skips the placement check, so a
    // default easy tile of another placement can stand in for a missing start or end.
    auto segment = SelectFromList(&TrackSegmentPools::EasySegments, layer, type, placementType);
    // A sub-location needs no start or end tiles of its own.
    if (!segment && _useSubLocation)
        segment = DrawFrom(DefaultPool.EasySegments, layer, type, placementType, kNoSublocation);
    if (segment) return *segment;
    Log::Error("{} has no easy {} {} segment for the {} layer", Key(), EnumName(placementType), EnumName(type),
               EnumName(layer));
    return SelectDefaultBlank(layer, type);
}

TrackSegmentData LocationData::SelectMediumTrackFromPool(TrackLayers layer, TrackSegmentType type,
                                                         TrackPlacement placementType) {
    const auto segment = SelectFromList(&TrackSegmentPools::MediumSegments, layer, type, placementType);
    return segment ? *segment : SelectEasyTrackFromPool(layer, type, placementType);
}

TrackSegmentData LocationData::SelectHardTrackFromPool(TrackLayers layer, TrackSegmentType type,
                                                       TrackPlacement placementType) {
    // Both places are tried at one difficulty before it drops: hard in the sub-location, hard in
    // the default pool, then medium in the same order, then easy.
    const auto segment = SelectFromList(&TrackSegmentPools::HardSegments, layer, type, placementType);
    return segment ? *segment : SelectMediumTrackFromPool(layer, type, placementType);
}
