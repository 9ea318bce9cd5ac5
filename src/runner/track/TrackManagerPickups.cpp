/*
 * Dresses freshly loaded tiles with powerups, pickups and speed boosts, and strips them off again
 * on request. Powerups are spaced by a distance counter held against a drawn gap, while pickups
 * and speed boosts carry a running value from one tile to the next. The clearing methods share one
 * walk over the placed tiles of the layers.
 */
#include "runner/track/TrackManager.h"

#include "runner/engine/GameEngine.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackCollection.h"
#include "runner/track/TrackSegment.h"

using enum TrackManager::TrackEventType;

namespace {

constexpr float kRowsBetweenSpeedBoosts = 5;

}  // namespace

void TrackManager::PowerupPlaced() {
    _distanceForPowerup = 0;
    Log::Info("Place Poweurp");
    const IGameSettings& settings = *_engine->GameSettings;
    _distanceBeforePlacingPowerup = Draw(_currentTrackEvent == Boss ? settings.DistanceBeforePlacingBossPowerup()
                                                                    : settings.DistanceBeforePlacingPowerup());
}

void TrackManager::PlacePowerupsOnTrack(TrackEventType event, TrackSegment& tile) {
    if ((_isTutorial && _tutorialStep == 0) || _ignorePlacingPowerups) return;
    if (event == Vehicle || event == BossIntro || event == BossOutro) return;

    // A tutorial tile with its own powerup positions gets its powerup whatever the distance run
    // and whether or not a super power is in use; other tiles must pass both tests.
    const bool scripted = event == Tutorial && !tile.PowerupPositions.empty();
    const bool due = !_engine->IsSuperPowerAvailableOrInUse() && _distanceForPowerup >= _distanceBeforePlacingPowerup;
    if (!scripted && !due) return;
    tile.PlacePowerupOnTrack(TrackCollection->Powerup, _engine->PowerupIcon(),
                             _engine->CurrentState() == GameEngine::GameState::BossFight);
    PowerupPlaced();
}

void TrackManager::PlacePickupsOnSegment(TrackEventType event, const PlacedSegment& placed, TrackLayers layer) {
    PlacePowerupsOnTrack(event, *placed.Segment);
    const bool animateIn = placed.Position.z - placed.SegmentLength < VISIBLE_DIST_FROM_CAMERA;
    // The running count goes in as the tile's starting value and grows by what the tile placed:
    // with 12 on the layer and 5 new ones, the tile receives 12 and the count becomes 17.
    _placedPickupsOnLayer[layer] += placed.Segment->PlacePickupsOnTrack(TrackCollection->BasicPickup, animateIn,
                                                                        static_cast<float>(_placedPickupsOnLayer[layer]));
}

void TrackManager::PlaceSpeedBoostsOnTrackAsync(TrackEventType event, TrackSegment& tile, TrackLayers layer) {
    if (!_canPlaceSpeedBoostTiles || layer != TrackLayers::Ground || event == Tutorial || IsBossEvent(event)) return;
    tile.RunTask(tile.PlaceSpeedBoostOnTrack(TrackCollection->SpeedBoost, _lastPlacedDistance, kRowsBetweenSpeedBoosts),
                 {this, [this](float next) { _lastPlacedDistance = next; }});
}

void TrackManager::ForEachTile(const std::function<void(TrackSegment&)>& visit) {
    for (const TrackLayers layer : kAllTrackLayers) {
        for (const std::shared_ptr<PlacedSegment>& placed : _placedSegments[layer]) {
            // A tile still loading has a record but no segment yet, so the walk passes over it.
            if (placed->Segment) visit(*placed->Segment);
        }
    }
}

void TrackManager::ClearFuturePowerups(Ref<Pickup> pickup) {
    ForEachTile([=](TrackSegment& tile) { tile.ClearPowerup(pickup); });
}

void TrackManager::ClearFutureLocationAndVehiclePickups(Ref<Pickup> pickup) {
    ForEachTile([=](TrackSegment& tile) { tile.ClearVehicleAndLocationPickups(pickup); });
}

void TrackManager::ClearSpeedBoostsFromTrack() {
    // Closed before the walk, so that a tile which finishes loading later gets no speed boosts
    // either.
    _canPlaceSpeedBoostTiles = false;
    ForEachTile(&TrackSegment::ClearSpeedBoosts);
}
