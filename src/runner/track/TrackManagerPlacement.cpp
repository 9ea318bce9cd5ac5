/*
 * Grows a layer of the track by one tile at a time, in two stages. The first picks the tile's data
 * and appends a record with its position at once, so that the next tile can be laid against it
 * without waiting. The second is a coroutine that loads the object, attaches it to the record and
 * then dresses it with triggers, pickups and blanked stretches. Between the two a record has no
 * segment, and it may be moved or discarded, so code that walks the tiles has to allow for all of
 * these.
 */
#include "runner/track/TrackManager.h"

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "progression/difficulty/DifficultyService.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackSegment.h"
#include "services/content/AddressablesService.h"
#include "services/content/BossData.h"
#include "services/content/LocationData.h"

namespace {

/// One tile in this many is a step easier than the track, as a breather.
constexpr int kTilesPerBreather = 10;

}  // namespace

void TrackManager::SpawnNextTrackSegment(TrackLayers layer, bool placePickups, float offset, bool forceBlank,
                                         Callback<> finishedLoading) {
    PlacedSegments& tiles = _placedSegments[layer];
    // A flight begins at the runner, wherever the track has scrolled to.
    Vec3 position = layer == TrackLayers::Air ? -GetNode().Position() : Vec3();
    if (!tiles.empty()) position = tiles.back()->Position;
    // The test uses the position of the last tile laid, before the new length is added. When it
    // refuses, the layer's pickup count starts over and finishedLoading is not called.
    if (!CanGrow(layer, position.z)) {
        _placedPickupsOnLayer[layer] = 0;
        return;
    }
    position.z += offset + (tiles.empty() ? 0 : WorldLength(tiles.back()->SegmentLength));
    // Tested before the choice below uses up the forced segment, so the forced tile itself goes
    // without pickups, as do the tiles laid while it waits.
    if (_forcedTrackSegmentData && _currentSegmentType[TrackLayers::Ground] == TrackSegmentType::Character) {
        placePickups = false;
    }

    const TrackSegmentData data = ChooseNextTrackSegment(layer, forceBlank);
    // Must come before the new record is appended, because the start of the next tile is worked
    // out from the last one in the list. It also reads the placement that is reset further down.
    const bool blankOut = IsNextTileForcedBlank(layer, data);
    if (_canSpawnTrackSegments && WarmingUp()) ++_amountOfTilesSpawned;

    const auto placed = tiles.emplace_back(std::make_shared<PlacedSegment>(
        PlacedSegment{.Position = position, .SegmentLength = data.SegmentLength, .Sublocation = data.Sublocation}));
    MarkSubLocationTile(*placed, layer);
    _distanceOfTracksOnLayer[layer] = position.z + _totalDistance - WorldLength(data.SegmentLength);
    // A special placement serves one tile only. The reset has to come before the task runs, since
    // CheckForVehicleExit may set End there for the tile after this one.
    _trackPlacement[layer] = TrackPlacement::Normal;
    RunTask(FinishTrackSegment(placed, data, layer, placePickups, blankOut, std::move(finishedLoading)));
}

// Takes the z of the layer's last tile. In a vehicle section with 380 run, a last tile at 45 and
// an end at 420, 425 is past the end, so growth stops until the placement is something other than
// Normal.
bool TrackManager::CanGrow(TrackLayers layer, float lastZ) const {
    const float limit = _durationOfSegmentsOnLayer[layer];
    if (limit != kNoLimit && _distanceOfTracksOnLayer[layer] >= limit) return false;
    // Past the end of a vehicle section only its exit tile is placed.
    const bool pastVehicleSection = _currentSegmentType[layer] == TrackSegmentType::Vehicle &&
                                    _distanceForEvent + lastZ > _distanceBeforeTrackEventEnds;
    return !pastVehicleSection || _trackPlacement[layer] != TrackPlacement::Normal;
}

// The order of the tests is the priority: blanks first, then tutorial steps, boss patterns, a
// forced segment and last the pools by difficulty. A tutorial step that has run out of segments
// falls through to the later choices.
TrackSegmentData TrackManager::ChooseNextTrackSegment(TrackLayers layer, bool forceBlank) {
    LocationData& location = *CurrentLocation();
    const auto blank = [&] { return location.SelectBlankTrackFromPool(layer, _currentSegmentType[layer]); };
    if (forceBlank || !_canSpawnTrackSegments || WarmingUp()) return blank();

    if (_currentTrackEvent == TrackEventType::Tutorial && _tutorialStepSegment < TutorialStepSegments().size()) {
        Log::Info("Loading tutorial segments for step {} {}", _tutorialStep, _tutorialStepSegment);
        return TutorialStepSegments()[_tutorialStepSegment++];
    }
    if (IsBossEvent(_currentTrackEvent)) {
        if (layer == TrackLayers::Ground) return blank();
        if (layer == TrackLayers::Boss) {
            if (const std::optional<TrackSegmentData> segment = ChooseBossSegment()) return *segment;
            Log::Error("{} lacks a track pattern", _engine->CurrentSelectedBoss()->Key());
            return blank();
        }
    }
    // The forced segment waits until the location is back in its default sublocation, and is
    // emptied as it is taken, so it is laid once.
    if (_forcedTrackSegmentData && location.IsDefaultSubLocation()) return *std::exchange(_forcedTrackSegmentData, {});
    return ChooseByDifficulty(layer);
}

std::optional<TrackSegmentData> TrackManager::ChooseBossSegment() {
    BossData& boss = *_engine->CurrentSelectedBoss();
    TrackSegmentPool* pattern = &boss.BossCompleteTrackPattern;
    // The outro keeps the complete pattern; the other boss events replace it by difficulty. An
    // empty result is left to the caller, which lays a blank tile instead.
    if (_currentTrackEvent != TrackEventType::BossOutro) {
        switch (Services::DifficultyService()->BoundedDifficulty()) {
            case GameDifficulty::Easy: pattern = &boss.BossEasyTrackPattern; break;
            case GameDifficulty::Medium: pattern = &boss.BossMediumTrackPattern; break;
            case GameDifficulty::Hard: pattern = &boss.BossHardTrackPattern; break;
        }
    }
    return pattern->SelectFromPool(TrackPlacement::Normal, TrackSegmentData::kNoSublocation);
}

TrackSegmentData TrackManager::ChooseByDifficulty(TrackLayers layer) {
    TrackDifficulty difficulty = _trackDifficulty;
    // An Easy track skips the roll altogether and so draws nothing from the random stream.
    // Otherwise a roll of 9 turns Hard into Medium, or Medium into Easy, for this tile alone.
    if (difficulty != TrackDifficulty::Easy &&
        Services::Random()->RandomRange(kRandomStream, 0, kTilesPerBreather) == kTilesPerBreather - 1) {
        difficulty = difficulty == TrackDifficulty::Hard ? TrackDifficulty::Medium : TrackDifficulty::Easy;
    }
    LocationData& location = *CurrentLocation();
    const TrackSegmentType type = _currentSegmentType[layer];
    const TrackPlacement placement = _trackPlacement[layer];
    if (difficulty == TrackDifficulty::Hard) return location.SelectHardTrackFromPool(layer, type, placement);
    if (difficulty == TrackDifficulty::Medium) return location.SelectMediumTrackFromPool(layer, type, placement);
    return location.SelectEasyTrackFromPool(layer, type, placement);
}

Task<Ref<TrackSegment>> TrackManager::CreateTile(TrackSegmentData data, TrackLayers layer, Vec3 position) {
    if (!data.TrackSegment)
        Log::Error("Error loading track segment {} {}", EnumName(layer), EnumName(data.TrackPlacement));
    const Ref<Node> object =
        co_await Services::Addressables()->InstantiateFromReference(data.TrackSegment, position, {}, this);
    // Callers use the result without a null check. If nothing loads, or the object has no
    // TrackSegment, a plain tile of the same length stands in, so the tiles after it still line
    // up.
    Ref<TrackSegment> tile = object ? object->Get<TrackSegment>() : nullptr;
    if (!tile) {
        Log::Error("Default tile placed! {}", data.TrackSegment.Key);
        if (object) object->Destroy();
        tile = TrackSegment::CreatePlain(this, data.SegmentLength);
    }
    tile->TrackLayer = layer;
    tile->TileSize = _engine->GameSettings->TileSize();
    tile->ShowTile();
    co_return tile;
}

Routine TrackManager::FinishTrackSegment(std::shared_ptr<PlacedSegment> placed, TrackSegmentData data,
                                         TrackLayers layer, bool placePickups, bool blankOut,
                                         Callback<> finishedLoading) {
    // Read before the wait, so that an event which changes during loading does not alter what is
    // placed on this tile.
    const TrackEventType event = _currentTrackEvent;
    const Ref<TrackSegment> tile = co_await CreateTile(data, layer, placed->Position);
    // The record was given up while its tile loaded. The tile is destroyed unseen, the record
    // never gets a segment, and finishedLoading is not called.
    if (placed->DestroyOnLoad) {
        tile->GetNode().SetActive(false);
        co_return tile->GetNode().Destroy();
    }
    // The record may have been shifted by ResetTrackPositions during the load, so its current
    // position replaces the one the tile was created at.
    tile->GetNode().SetLocalPosition(placed->Position);
    placed->Segment = tile;

    if (_currentSegmentType[layer] == TrackSegmentType::Vehicle) {
        CheckForVehicleExit(*placed, layer);
    } else if (layer == TrackLayers::Ground) {
        CheckForSubLocationEnd(*placed);
    }
    if (blankOut) tile->ClearObstacles();
    AddTutorialEvents(tile->GetNode());
    PlaceSpeedBoostsOnTrackAsync(event, *tile, layer);
    if (placePickups) PlacePickupsOnSegment(event, *placed, layer);
    // Run again for each loaded tile, because a tile can be matched to a distance only once its
    // neighbour has loaded too.
    EmptyOutTileAtDistance(layer);
    finishedLoading();
}

// Both bounds are exclusive. For a tile that would run from 200 to 230, a blank distance of 215
// forces it blank, while 200 or 230 does not. Zero or less means that no blank is asked for.
bool TrackManager::IsNextTileForcedBlank(TrackLayers layer, const TrackSegmentData& next) const {
    const float distance = _forcedBlankSegmentAtDistance[layer];
    if (_trackPlacement[layer] != TrackPlacement::Normal || distance <= 0) return false;
    const float start = GetDistanceOfNextSpawnedTile(layer);
    return distance > start && distance < start + WorldLength(next.SegmentLength);
}

// Adds up the distance run, the last tile's lead on the runner and its length: 500 + 80 + 20 gives
// 600. An empty layer gives -1.
float TrackManager::GetDistanceOfNextSpawnedTile(TrackLayers layer) const {
    const PlacedSegments& tiles = _placedSegments[layer];
    if (tiles.empty()) return -1;
    return _totalDistance + AheadOfRunner(*tiles.back()) + WorldLength(tiles.back()->SegmentLength);
}

void TrackManager::SetDistanceThatABlankSegementAppears(TrackLayers layer, float distance) {
    _forcedBlankSegmentAtDistance[layer] = distance;
}
