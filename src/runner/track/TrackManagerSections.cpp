/*
 * Runs the boss, vehicle and flying sections from their first tile to their exit. Each stage sets
 * the current event and the layer limits, has tiles laid under those settings, and hangs a trigger
 * on a tile that starts the next stage when the runner enters it. The limits, distances and
 * segment types are read while tiles are being laid, so they have to be set before a refill.
 * Triggers need a loaded tile, which is why the boss stages wait for one in coroutines.
 */
#include "runner/track/TrackManager.h"

#include "app/startup/Services.h"
#include "progression/inventory/InventoryService.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackEventTrigger.h"
#include "runner/track/TrackSegment.h"
#include "services/content/LocationData.h"

using enum TrackManager::TrackEventType;

namespace {

// Where a section's trigger stands, in units for each row of its tile.
constexpr float kBossStartPerRow = 3.5f;
constexpr float kVehicleExitPerRow = 4.5f;
constexpr float kBossExitPerRow = 5.5f;
constexpr float kLandingPerRow = 1.5f;

constexpr float kFirstBossTileAhead = 26;
/// The boss layer goes on for this long after the boss has left.
constexpr float kBossOutroSeconds = 5;
constexpr int kBlankTilesBeforeRide = 3;
constexpr int kBlankTilesBeforeFlight = 2;
constexpr float kRideStartOffset = -15;

}  // namespace

// True once the run is over or while RewindTrack is working. The trigger handlers then keep their
// trigger armed and leave, so that the section can still start or end when the runner comes past
// again.
bool TrackManager::AwaitingRewind() const {
    return _engine->CurrentState() == GameEngine::GameState::RunOver || !_canRemoveTiles;
}

// The boss.

void TrackManager::StartBossSequence(std::shared_ptr<PlacedSegment> placed) {
    // Without a selected boss the event ends here, before any state is changed.
    if (!_engine->CurrentSelectedBoss()) return TrackEventEnded();
    // Its intro starts as the runner reaches this segment, a few seconds on.
    _engine->ReadBossPicturesAhead();
    _currentTrackEvent = BossIntro;
    _bossAreaReached = false;
    // Stops a trigger placement that may still be waiting for its tile, so that two boss sequences
    // do not both set EventTrigger.
    _bossSequence.Stop();
    _bossSequence = RunTask(PlaceBossTrigger(std::move(placed)));
}

Routine TrackManager::PlaceBossTrigger(std::shared_ptr<PlacedSegment> placed) {
    while (!placed->Segment) co_await NextFrame();
    _durationOfSegmentsOnLayer[TrackLayers::Boss] = kNoLimit;
    Log::Info("Starting boss sequence");
    // The tile's length is in rows, so a tile of 8 rows has its trigger 28 units along.
    EventTrigger = CreateTrackEventTrigger(placed->Segment, kForward * (placed->SegmentLength * kBossStartPerRow));
    EventTrigger->EventActorEntered.Add(this, &TrackManager::ActorEnteredBossArea);
    _distanceForEvent = 0;
}

void TrackManager::ActorEnteredBossArea() {
    if (_currentTrackEvent != BossIntro) return;
    if (AwaitingRewind()) return EventTrigger->KeepArmed();
    // Set before the attempt: if the engine is not in its running state, SpawnBoss returns early
    // and this stays true as the mark of a boss still to come. SpawnBoss clears it when the
    // section really starts.
    _bossAreaReached = true;
    SpawnBoss();
}

void TrackManager::SpawnBoss() {
    // The boss waits for any other scene to end; the track is blank meanwhile.
    if (_engine->CurrentState() != GameEngine::GameState::Running) return;
    _bossAreaReached = false;
    _currentTrackEvent = Boss;
    EventBossSectionStarted.Raise();
}

void TrackManager::BeginPlacingBossSegments() {
    RefreshTrackSegments(TrackLayers::Boss, true, 0, {}, kFirstBossTileAhead);
    ClearFuturePowerups(nullptr);
    ClearFutureLocationAndVehiclePickups(nullptr);
}

void TrackManager::StopBoss() {
    ClearFuturePowerups(nullptr);
    ClearTrackSegments(TrackLayers::Boss);
}

void TrackManager::BossComplete() {
    TrackEventEnded();
    // The old distance would count against the new limit in CanGrow, so it is cleared before the
    // refill. At 1000 run and a speed of 12, the limit becomes 1060.
    _distanceOfTracksOnLayer[TrackLayers::Boss] = 0;
    _durationOfSegmentsOnLayer[TrackLayers::Boss] =
        _totalDistance + kBossOutroSeconds * _engine->CurrentActorsRunningSpeed();
    // Only so that the closing tiles are drawn from the closing pattern.
    _currentTrackEvent = BossOutro;
    RefreshTrackSegments(TrackLayers::Boss, true, 0, {}, kFirstBossTileAhead);
    _currentTrackEvent = None;
    RunTask(EndBossSection());
}

Routine TrackManager::EndBossSection() {
    // The exit hangs on the last closing tile, so the refill must have left at least one record on
    // the boss layer.
    const std::shared_ptr<PlacedSegment> last = _placedSegments[TrackLayers::Boss].back();
    while (!last->Segment) co_await NextFrame();
    EventTrigger = CreateTrackEventTrigger(last->Segment, kForward * (last->SegmentLength * kBossExitPerRow));
    EventTrigger->EventActorEntered.Add(this, &TrackManager::ActorExitedBossArea);
}

void TrackManager::ActorExitedBossArea() {
    EventBossSectionExited.Raise();
}

// Vehicles and flights.

void TrackManager::PlaceVehicleTrackSegment() {
    Log::Info("Placing vehicle segment");
    const bool isNew = Services::InventoryService()->Inventory().HasRecentlyUnlockedVehicles();
    PlaceSpawner(TrackSegmentType::VehicleSpawner, isNew ? TrackPlacement::Start : TrackPlacement::Normal);
}

// Works only while the ground is in Character mode. The chosen segment is merely stored here;
// ChooseNextTrackSegment lays it when the location is in its default sublocation. A missing
// segment is logged and dropped.
void TrackManager::PlaceSpawner(TrackSegmentType type, TrackPlacement placement) {
    if (_currentSegmentType[TrackLayers::Ground] != TrackSegmentType::Character) return;
    _forcedTrackSegmentData = CurrentLocation()->SelectSpecialTrackFromPool(type, placement);
    if (!_forcedTrackSegmentData || !_forcedTrackSegmentData->TrackSegment) {
        Log::Error("{} has no {} segment", CurrentLocation()->Key(), EnumName(type));
        _forcedTrackSegmentData.reset();
    }
    Log::Info("Setting current track event to PlacingPickup");
    _currentTrackEvent = PlacingPickup;
    StartNextEvent();
}

void TrackManager::StartedVehicleSection(TrackLayers layer) {
    _currentTrackEvent = Vehicle;
    _distanceForEvent = 0;
    _vehicleDistanceWhenPlacingEnding = 0;
    // Set before the refill, as blank tiles and pool tiles are both picked by the layer's segment
    // type.
    _currentSegmentType[layer] = TrackSegmentType::Vehicle;
    _forcedTrackSegmentData.reset();
    if (layer == TrackLayers::Ground) {
        CurrentLocation()->ResetSubLocationToDefault();
        RefreshTrackSegments(TrackLayers::Ground, true, kBlankTilesBeforeRide);
    }
    // Has to follow the refill, which puts the node back at the origin when it clears the ground.
    GetNode().SetPosition(kForward * kRideStartOffset);
    ClearFuturePowerups(nullptr);
    ClearFutureLocationAndVehiclePickups(nullptr);
}

// Called as each tile of a vehicle layer finishes loading; the first one that starts past the
// section's end gets the exit trigger. With 380 run and an end at 420, a tile at 45 qualifies and
// one at 40 does not. The flag keeps later tiles from adding a second trigger.
void TrackManager::CheckForVehicleExit(const PlacedSegment& placed, TrackLayers layer) {
    if (_vehicleExitTilePlaced || _trackPlacement[layer] != TrackPlacement::Normal) return;
    if (_distanceForEvent + placed.Position.z <= _distanceBeforeTrackEventEnds) return;

    // RewindTrack counts back from this value if the run is continued during the ride.
    _vehicleDistanceWhenPlacingEnding = _distanceForEvent;
    Log::Info("Creating Event Trigger ");
    EventTrigger = CreateTrackEventTrigger(placed.Segment, kForward * (placed.SegmentLength * kVehicleExitPerRow));
    EventTrigger->EventActorEntered.Add(this, &TrackManager::VehicleSectionEnded);
    _trackPlacement[layer] = TrackPlacement::End;
    _vehicleExitTilePlaced = true;
    _distanceOfTracksOnLayer[layer] = _durationOfSegmentsOnLayer[layer];
    if (layer != TrackLayers::Ground) {
        // Keeps the ground free of obstacles where the runner comes down. At 1000 run, for a tile
        // at 45 with 10 rows, that is 1060.
        SetDistanceThatABlankSegementAppears(
            TrackLayers::Ground, _totalDistance + placed.Position.z + kLandingPerRow * placed.SegmentLength);
    }
}

void TrackManager::VehicleSectionEnded() {
    if (AwaitingRewind()) return EventTrigger->KeepArmed();
    _hasStartedFlyingSection = false;
    for (const TrackLayers layer : {TrackLayers::Underground, TrackLayers::Ground, TrackLayers::Air}) {
        _currentSegmentType[layer] = TrackSegmentType::Character;
    }
    // Raised after the layers are back in Character mode but before the event becomes None, so
    // listeners that ask for the layer types see the new ones.
    EventVehicleSectionEnded.Raise();
    _currentTrackEvent = None;
    _vehicleExitTilePlaced = false;
}

void TrackManager::BeginFlyingSection(float duration) {
    _trackPlacement[TrackLayers::Air] = TrackPlacement::Normal;
    _vehicleExitTilePlaced = false;
    ClearTrackSegments(TrackLayers::Air);

    // A flight tied to a vehicle ends with the track event. A timed one replaces this below with
    // speed times duration: at 1000 run, a speed of 12 for 10 seconds ends it at 1120.
    float end = _totalDistance + _distanceForEvent + _distanceBeforeTrackEventEnds;
    if (duration != kVehicleFlight) {
        end = _totalDistance + _engine->CurrentActorsRunningSpeed() * duration;
        Log::Info("Begin flying section{}", end);
        _currentSegmentType[TrackLayers::Air] = TrackSegmentType::Character;
        ClearFutureLocationAndVehiclePickups(nullptr);
        _forcedTrackSegmentData.reset();
        // Covers ground tiles still to be chosen, while the next call clears those already laid.
        SetDistanceThatABlankSegementAppears(TrackLayers::Ground, end);
        EmptyOutTileAtDistance(TrackLayers::Ground);
    }
    // The air goes on past the end by the same stretch that ForEachTileAt uses for its second
    // point.
    _durationOfSegmentsOnLayer[TrackLayers::Air] = end + kLandingStretch;
    _distanceOfTracksOnLayer[TrackLayers::Air] = 0;
    // The layer was emptied above, so no clearing is asked for; that also spares the rebase, and
    // the node keeps its scroll.
    RefreshTrackSegments(TrackLayers::Air, false, kBlankTilesBeforeFlight);
    _hasStartedFlyingSection = true;
}
