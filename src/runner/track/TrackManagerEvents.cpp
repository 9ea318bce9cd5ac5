/*
 * Decides which event the track runs and how long it lasts, measured in distance run and not in
 * time. AdvanceCounters spends the distance of each scroll step according to the current event:
 * with none running it builds up to the next choice in TrackEvent, and in the default case it
 * builds up to the event's end. Both waits share _distanceForEvent, so it is zeroed whenever one
 * of them is over. The weighted list holds the events on offer and _trackPool those already used,
 * while difficulty and power-ups have distances of their own.
 */
#include "runner/track/TrackManager.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "app/util/RandomService.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackSegment.h"
#include "services/content/LocationData.h"
#include "services/save/GameData.h"

using enum TrackManager::TrackEventType;

namespace {

/// Waiting for a vehicle or a portal to be picked up lasts this fraction of an event.
constexpr float kPickupEventDivisor = 3;
constexpr float kChanceStep = 10;
constexpr float kMaxChance = 100;
constexpr float kMediumDifficultyFrom = 0.4f;
constexpr float kHardDifficultyFrom = 0.8f;
/// How many of the tiles ahead get a power-up as soon as a superpower is over.
constexpr size_t kTilesRestocked = 2;

}  // namespace

bool TrackManager::IsBossEvent(TrackEventType event) {
    return event == BossIntro || event == Boss || event == BossOutro;
}

void TrackManager::AdvanceCounters(float delta) {
    switch (_currentTrackEvent) {
        case None:
            StartForcedEvents();
            if (_canSpawnTrackSegments && !WarmingUp()) AdvanceOpenRoadCounters(delta);
            break;
        case Boss:
            // Held at 0 so that distance cannot end a boss event. The power-up distance still
            // grows, except while a superpower is available or in use.
            _distanceForEvent = 0;
            _distanceForPowerup = _engine->IsSuperPowerAvailableOrInUse() ? 0 : _distanceForPowerup + delta;
            break;
        case BossIntro:
            _distanceForEvent = 0;
            if (_bossAreaReached) SpawnBoss();
            break;
        default:
            _distanceForEvent += delta;
            if (_distanceForEvent <= _distanceBeforeTrackEventEnds) break;
            _distanceForEvent = 0;
            // A ride ends at its exit trigger.
            if (_currentTrackEvent != Vehicle) TrackEventEnded();
    }
}

void TrackManager::AdvanceOpenRoadCounters(float delta) {
    // A flight holds back new events, but difficulty and power-ups below go on counting.
    if (!_hasStartedFlyingSection) {
        _distanceForEvent += delta;
        if (_distanceForEvent > _distanceBeforeNewTrackEvent) {
            Log::Info("UPDATING TRACK EVENT {} {}", _distanceForEvent, _distanceBeforeNewTrackEvent);
            _distanceForEvent = 0;
            TrackEvent();
        }
    }

    _distanceForDifficulty += delta;
    if (_distanceForDifficulty > _distanceBeforeIncreasingDifficulty) {
        _distanceForDifficulty = 0;
        IncreaseTrackDifficulty();
    }

    const bool powered = _engine->IsSuperPowerAvailableOrInUse();
    // The exchange stores the present state and returns the previous one, so this runs just once,
    // on the step where the superpower is found to be over.
    if (std::exchange(_wasUsingSuperPower, powered) && !powered) {
        const PlacedSegments& ground = _placedSegments[TrackLayers::Ground];
        for (const auto& placed : std::span(ground).last(std::min(kTilesRestocked, ground.size()))) {
            if (!placed->Segment) continue;
            PlacePowerupsOnTrack(_currentTrackEvent, *placed->Segment);
            // Filled again after each tile, so that the next one starts from a full counter
            // whatever the placing did to it.
            _distanceForPowerup = _distanceBeforePlacingPowerup;
        }
    }
    // The counter is kept at its limit while powered, so no new wait has to build up afterwards.
    _distanceForPowerup = powered ? _distanceBeforePlacingPowerup : _distanceForPowerup + delta;
}

void TrackManager::StartForcedEvents() {
    const PlacedSegments& ground = _placedSegments[TrackLayers::Ground];
    // The boss sequence takes the newest ground tile, so requests keep waiting until that tile has
    // been made.
    if (ground.empty() || !ground.back()->Segment) return;
    if (std::exchange(_debugBossMission, false)) StartBossSequence(ground.back());
    if (std::exchange(_debugSubLocation, false)) ChangeTrackSublocation(TrackLayers::Ground);
    if (std::exchange(_debugVehicle, false)) PlaceVehicleTrackSegment();
    if (std::exchange(_debugLocation, false)) PlaceLocationTrackSegment();
}

float TrackManager::Draw(Vec2 range) const {
    return Services::Random()->RandomRange(kRandomStream, range.x, range.y);
}

void TrackManager::StartNextEvent() {
    _distanceBeforeNewTrackEvent = Draw(_engine->GameSettings->DistanceBeforeNewTrackEvent());
    // The event's length includes the wait before it. Draws of 100 and 50 give a start after 100
    // and an end after 150 more, since the counter is zeroed in between.
    _distanceBeforeTrackEventEnds =
        _distanceBeforeNewTrackEvent + Draw(_engine->GameSettings->DistanceBeforeTrackEventEnds());
    // This needs PlacingPickup to be current still: 150 becomes 50. TrackEventEnded sets None
    // first, so its calls keep the full length.
    if (_currentTrackEvent == PlacingPickup) _distanceBeforeTrackEventEnds /= kPickupEventDivisor;
}

void TrackManager::TrackEventEnded() {
    Log::Info("Setting current track event to none");
    _currentTrackEvent = None;
    StartNextEvent();
}

void TrackManager::TrackEvent() {
    // The caller has already zeroed the event distance, so a refusal here costs another full wait.
    if (_currentTrackEvent != None || !CurrentLocation()->IsDefaultSubLocation()) return;
    // The local copy is needed because ChangeTrackSublocation can end the event at once and set
    // the current one to None, while the weights below still depend on what was chosen.
    const TrackEventType chosen = _currentTrackEvent = ChooseTrackEvent();
    Log::Info("Triggered track event {} {}", EnumName(chosen), _weightedTrackEvents.size());
    _trackPool.push_back(chosen);

    switch (chosen) {
        case SubLocation: ChangeTrackSublocation(TrackLayers::Ground); break;
        case Location: PlaceLocationTrackSegment(); break;
        case Vehicle: PlaceVehicleTrackSegment(); break;
        case Boss: StartBossSequence(_placedSegments[TrackLayers::Ground].back()); break;
        default: break;
    }
    IncreaseWeightedRandomChances(chosen);
}

// Events with a chance of at least 50 are likely, and those not yet in the pool are preferred. An
// event at 35 becomes likely after two raises of 10. Returns None if nothing is likely and no
// first boss is due.
TrackManager::TrackEventType TrackManager::ChooseTrackEvent() {
    std::vector<TrackEventType> likely;
    std::vector<TrackEventType> candidates;
    bool offersBoss = false;
    for (const auto& [event, chance] : _weightedTrackEvents) {
        Log::Info("Track event happened, what are the chances? :: {} {}", EnumName(event), chance.Value);
        offersBoss |= event == Boss;
        if (chance.Value < HIGH_WEIGHT_CHANCE) continue;
        likely.push_back(event);
        if (std::ranges::find(_trackPool, event) == _trackPool.end()) candidates.push_back(event);
    }
    // Every likely event has had its turn, so the pool is emptied and all of them may come again.
    if (candidates.empty()) {
        _trackPool.clear();
        candidates = likely;
    }
    // Chances only admit an event. Among those admitted, the pick takes no account of how far
    // above 50 each one is.
    ListExtension::Shuffle(candidates);

    // Nobody waits for their first boss.
    const auto& completed = Services::ProfileStatsService()->MissionStats().ObjectivesCompleted;
    // A boss on offer wins here even if its chance is below 50 or it is already in the pool.
    if (offersBoss && completed.GetStat(Services::Data()->SelectedCharacter, ObjectiveArchetype::Boss) == 0)
        return Boss;
    return candidates.empty() ? None : candidates.front();
}

// Resets each event to the starting chance of its weight class; the order of the list does not
// change.
void TrackManager::SortWeightedTrackEvents() {
    for (auto& [event, chance] : _weightedTrackEvents) {
        switch (chance.Weighting) {
            case WeightedChance::Weight::High: chance.SetWeight(HIGH_WEIGHT_CHANCE); break;
            case WeightedChance::Weight::Medium: chance.SetWeight(MID_WEIGHT_CHANCE); break;
            case WeightedChance::Weight::Low: chance.SetWeight(LOW_WEIGHT_CHANCE); break;
        }
        Log::Info("Sorting weighted track events {} {}", EnumName(event), chance.Value);
    }
}

// The chosen event falls below its default while the others rise, up to 100. With a default of 50
// it drops to 40 and is likely again after one raise.
void TrackManager::IncreaseWeightedRandomChances(TrackEventType chosen) {
    for (auto& [event, chance] : _weightedTrackEvents) {
        chance.Value =
            event == chosen ? chance.Default - kChanceStep : std::min(chance.Value + kChanceStep, kMaxChance);
    }
}

void TrackManager::IncreaseTrackDifficulty() {
    // Hard is the last step, and further calls stay there but still draw a new distance.
    _trackDifficulty = _trackDifficulty == TrackDifficulty::Easy ? TrackDifficulty::Medium : TrackDifficulty::Hard;
    DifficultyChanged();
}

void TrackManager::DifficultyChanged() {
    const float difficulty = Services::DifficultyService()->Difficulty();
    // A boundary belongs to the higher level: 0.4 gives level 1 and 0.8 gives level 2.
    const int level = difficulty < kMediumDifficultyFrom ? 0 : difficulty < kHardDifficultyFrom ? 1 : 2;
    _distanceBeforeIncreasingDifficulty = Draw(_engine->GameSettings->DistanceBeforeIncreasingDifficulty(level));
}

// Replaces the whole list, so later choices are limited to this event as well, until the list is
// filled again.
void TrackManager::OfferOnly(TrackEventType event) {
    _weightedTrackEvents = {{event, {WeightedChance::Weight::High}}};
    SortWeightedTrackEvents();
}

void TrackManager::ForceBossMission() {
    OfferOnly(Boss);
    TrackEvent();
    _debugBossMission = true;
}

void TrackManager::ForceVehicle() {
    OfferOnly(Vehicle);
    TrackEvent();
    _debugVehicle = true;
}

void TrackManager::ForceLocationChnage() {
    OfferOnly(Location);
}

void TrackManager::ForceSubLocation() {
    OfferOnly(SubLocation);
    _debugSubLocation = true;
}
