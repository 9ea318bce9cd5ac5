/*
 * Rebuilds track that is already laid: it empties and refills layers, blanks obstacles around a
 * distance, and rewinds the ground so that a run can go on. Tile positions are local to a node
 * that scrolls, so rebuilding folds that scroll back into the records before laying tiles anew.
 * Rewinding is a coroutine that adds blank tiles in front of the list while the track moves, and
 * it keeps tile removal switched off until it is done. Armed event triggers need special care, as
 * they hang under tiles that may be discarded.
 */
#include "runner/track/TrackManager.h"

#include "runner/engine/GameEngine.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackEventTrigger.h"
#include "runner/track/TrackSegment.h"
#include "services/content/LocationData.h"

namespace {

constexpr int kRefillTiles = 10;
constexpr int kBossRefillTiles = 3;
constexpr int kBlankTilesAfterTeleport = 2;
constexpr int kBlankTilesAfterTeleportToBoss = 4;
constexpr int kBlankTilesAfterContinue = 3;
constexpr float kClearedAroundRunner = 35;

}  // namespace

void TrackManager::ClearTrackSegments(TrackLayers layer) {
    Log::Info("Clearing track segments for layer {}", EnumName(layer));
    // The list is swapped out first, so the layer is already empty while its old tiles are
    // discarded. A record without a segment is logged but discarded all the same.
    for (const std::shared_ptr<PlacedSegment>& placed : std::exchange(_placedSegments[layer], {})) {
        if (!placed->Segment)
            Log::Error("Unable to clear out track segments on layer as segment is null {}", EnumName(layer));
        placed->Discard();
    }
    _placedPickupsOnLayer[layer] = 0;
    // Dropped with the tiles it belonged to; RewindTrack then falls back on the second ground
    // tile.
    if (layer == TrackLayers::Ground) _activeTrackSegment.reset();
}

void TrackManager::Rebase() {
    ResetTrackPositions(GetNode().Position().z);
}

// Puts the node at the origin and adds z to the tile records. When z is the node's own position,
// as in Rebase, nothing moves along z in the world: a node at -120 with a tile at 150 becomes a
// node at 0 with a tile at 30. For a tile still loading only the record changes, and
// FinishTrackSegment applies it later.
void TrackManager::ResetTrackPositions(float z) {
    GetNode().SetPosition({});
    for (const TrackLayers layer : kAllTrackLayers) {
        for (const std::shared_ptr<PlacedSegment>& placed : _placedSegments[layer]) {
            placed->Position.z += z;
            if (placed->Segment) placed->Segment->GetNode().SetLocalPosition(placed->Position);
        }
    }
}

// The callback goes with the last refill tile alone, and so runs when that tile has loaded,
// whatever the state of the others. Only the Ground and Boss layers pass it on.
void TrackManager::RefreshTrackSegments(TrackLayers layer, bool clearTrack, int amountOfEmptyTilesToSpawn,
                                        Callback<> completeRefreshCallback, float initialDistance) {
    if (clearTrack) {
        ClearTrackSegments(layer);
        Rebase();
    }
    Log::Info("Refreshing track segments {}", EnumName(layer));
    for (int i = 0; i < kRefillTiles; ++i) {
        if (layer == TrackLayers::Ground) {
            // The first tiles come while creation is closed, so they are blank.
            _canSpawnTrackSegments = i >= amountOfEmptyTilesToSpawn;
            SpawnNextTrackSegment(layer, true, 0, false, i == kRefillTiles - 1 ? completeRefreshCallback : nullptr);
            // Counts a whole powerup gap for each refill tile, so that the distance test in
            // PlacePowerupsOnTrack is already met for the next tile to finish.
            _distanceForPowerup += _distanceBeforePlacingPowerup;
        } else if (layer == TrackLayers::Boss) {
            if (i >= kBossRefillTiles) break;
            Log::Info("Spawning boss segment");
            // Takes the node's scroll out, so that the first tile stands at initialDistance in the
            // world: with the node at -40 and a distance of 26, the local offset is 66. The tiles
            // after it simply follow on.
            const float offset = i == 0 ? initialDistance - GetNode().Position().z : 0;
            SpawnNextTrackSegment(layer, true, offset, false,
                                  i == kBossRefillTiles - 1 ? completeRefreshCallback : nullptr);
        } else {
            SpawnNextTrackSegment(layer, i != 0, 0, layer == TrackLayers::Air && i < amountOfEmptyTilesToSpawn);
        }
    }
    if (layer == TrackLayers::Ground) {
        ChangeSkyboxTint(CurrentLocation()->GetSkyboxTint(), false);
        SubLocationChanged(false);
    }
}

void TrackManager::ClearAndResetTrack(float distanceToAdd) {
    const Callback<> unpause{this, &TrackManager::UnPauseAfterTrackLoaded};
    if (_currentTrackEvent == TrackEventType::Boss) {
        RefreshTrackSegments(TrackLayers::Boss, true, 0, unpause, DIST_FROM_CAMERA);
    } else if (_currentTrackEvent == TrackEventType::BossIntro) {
        RefreshTrackSegments(TrackLayers::Ground, true, kBlankTilesAfterTeleportToBoss, unpause);
        // The refill has just laid the ground, so the front record is its first tile. Its segment
        // may still be loading, which PlaceBossTrigger waits for.
        StartBossSequence(_placedSegments[TrackLayers::Ground].front());
    } else {
        RefreshTrackSegments(TrackLayers::Ground, true, kBlankTilesAfterTeleport, unpause);
    }
    Time::SetScale(0);
    Log::Info("Adding distance to track reset {}", distanceToAdd);
    _totalDistance += distanceToAdd;
}

void TrackManager::UnPauseAfterTrackLoaded() {
    // A pause taken meanwhile keeps time stopped, and its own resume starts it again.
    if (_engine->CurrentState() != GameEngine::GameState::None) Time::SetScale(1);
}

// A tile's span ends where the next one starts, so the last tile, and one whose neighbour is still
// loading, are passed over. Two points are tried, the distance itself and one landing stretch
// further on; a tile that holds both is visited twice. For a tile from 100 to 140 and a distance
// of 110, visit receives 10.
void TrackManager::ForEachTileAt(TrackLayers layer, float distance,
                                 const std::function<void(TrackSegment&, float)>& visit) {
    const PlacedSegments& tiles = _placedSegments[layer];
    for (size_t i = 0; i + 1 < tiles.size(); ++i) {
        if (!tiles[i]->Segment || !tiles[i + 1]->Segment) continue;
        const float start = _totalDistance + AheadOfRunner(*tiles[i]);
        const float end = _totalDistance + AheadOfRunner(*tiles[i + 1]);
        for (const float point : {distance, distance + kLandingStretch}) {
            if (point > start && point < end) visit(*tiles[i]->Segment, point - start);
        }
    }
}

void TrackManager::EmptyOutTileAtDistance(TrackLayers layer) {
    if (_forcedBlankSegmentAtDistance[layer] <= 0) return;
    ForEachTileAt(layer, _forcedBlankSegmentAtDistance[layer],
                  [](TrackSegment& tile, float) { tile.ClearObstacles(); });
}

// Clears only a stretch of the tile, and a hit also cancels the layer's standing blank distance.
// The other overload leaves that distance set, so that tiles loaded later are tested against it.
void TrackManager::EmptyOutTileAtDistance(TrackLayers layer, float distance, float distanceToClear) {
    ForEachTileAt(layer, distance, [&](TrackSegment& tile, float along) {
        tile.ClearObstacles(along, distanceToClear);
        _forcedBlankSegmentAtDistance[layer] = 0;
    });
}

void TrackManager::ClearCurrentSectionOfObstacles() {
    for (const TrackLayers layer : kAllTrackLayers)
        EmptyOutTileAtDistance(layer, _totalDistance + 1, kClearedAroundRunner);
}

void TrackManager::ClearObstaclesFromAllTiles(TrackLayers layer) {
    const PlacedSegments& tiles = _placedSegments[layer];
    for (size_t i = 0; i + 1 < tiles.size(); ++i) {
        if (tiles[i]->Segment) tiles[i]->Segment->ClearObstacles();
    }
}

void TrackManager::ClearTrack() {
    for (const TrackLayers layer : {TrackLayers::Underground, TrackLayers::Ground, TrackLayers::Boss, TrackLayers::Air})
        ClearObstaclesFromAllTiles(layer);
}

void TrackManager::Respawn(Callback<> callback) {
    RunTask(RewindTrack(std::move(callback)));
}

Routine TrackManager::RewindTrack(Callback<> callback) {
    Log::Info("Respawning level");
    // While this is false AwaitingRewind holds, so a boss or vehicle exit trigger that is touched
    // during the rewind stays armed instead of acting.
    _canRemoveTiles = false;
    _vehicleExitTilePlaced = false;
    PlacedSegments& ground = _placedSegments[TrackLayers::Ground];
    // Held by shared pointer, as it is needed across the waits below. Without an active tile there
    // must be at least two ground tiles, since at() throws otherwise.
    const std::shared_ptr<PlacedSegment> anchor = _activeTrackSegment ? _activeTrackSegment : ground.at(1);
    // Must precede the later ResetTrackPositions, which zeroes the node without adding its scroll
    // to the records.
    Rebase();
    RemoveTilesBehind(*anchor);

    // The track keeps scrolling while these load, so each is laid against the one before.
    for (int i = 0; i < kBlankTilesAfterContinue; ++i) {
        const TrackSegmentData data = CurrentLocation()->SelectBlankTrackFromSublocationPool(
            anchor->Sublocation, _currentSegmentType[TrackLayers::Ground]);
        const Ref<TrackSegment> tile = co_await CreateTile(data, TrackLayers::Ground, anchor->Position);
        // Worked out after the wait and from the current front tile. The new tile lies behind that
        // one by its own length, not by the front tile's.
        const Vec3 position = ground.front()->Position - kForward * WorldLength(data.SegmentLength);
        tile->GetNode().SetLocalPosition(position);
        ground.insert(ground.begin(), std::make_shared<PlacedSegment>(PlacedSegment{.Position = position,
                                                                                    .Segment = tile,
                                                                                    .SegmentLength = data.SegmentLength,
                                                                                    .Sublocation = data.Sublocation}));
    }

    // Brings the frontmost blank tile to zero. With the anchor at -15 and three blanks of 20 each,
    // the front lies at -75, so the whole track moves forward by 75.
    const float rewind = -ground.front()->Position.z;
    ResetTrackPositions(rewind);
    ForEachTile(&TrackSegment::ResetSegment);
    Log::Info("How far back are we rewinding? {} {}", _distanceForEvent, rewind);
    // A ride counts back from the distance noted when its exit tile was placed: 240 less a rewind
    // of 75 gives 165. If no exit was placed the note is 0, and so is the result. Other events
    // subtract from their current distance, which may go below zero.
    if (_currentTrackEvent == TrackEventType::Vehicle) {
        _distanceForEvent = std::max(_vehicleDistanceWhenPlacingEnding - rewind, 0.0f);
    } else {
        _distanceForEvent -= rewind;
    }
    _canRemoveTiles = true;
    callback();
}

// The anchor must be in the ground list, because the loop runs until it finds it. Ground loses
// every tile before the anchor; each other layer loses at most its front tile, and keeps that one
// if it carries an armed trigger.
void TrackManager::RemoveTilesBehind(const PlacedSegment& anchor) {
    for (const TrackLayers layer : kAllTrackLayers) {
        PlacedSegments& tiles = _placedSegments[layer];
        if (layer == TrackLayers::Ground) {
            for (; tiles.front().get() != &anchor; tiles.erase(tiles.begin())) {
                // A section's trigger stands past the end of its tile, so it may still be ahead.
                if (CarriesArmedTrigger(*tiles.front())) EventTrigger->GetNode().SetParent(anchor.Segment);
                tiles.front()->Discard();
            }
        } else if (!tiles.empty() && !CarriesArmedTrigger(*tiles.front())) {
            tiles.front()->Discard();
            tiles.erase(tiles.begin());
        }
    }
}

bool TrackManager::CarriesArmedTrigger(const PlacedSegment& placed) const {
    return EventTrigger && EventTrigger->Armed() && placed.Segment &&
           EventTrigger->GetNode().IsUnder(placed.Segment->GetNode());
}
