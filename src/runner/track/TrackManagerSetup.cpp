/*
 * Prepares the track for a run: it orders the unlocked locations, picks the first, lays the
 * starting tiles and fills the list of weighted track events. Setup runs these steps in a fixed
 * order, because the location must be known before tiles are chosen and the event, difficulty and
 * mission flags steer what is laid. Loading the location's tiles is spread over frames in a
 * coroutine, which announces the track once the starting tiles are in place.
 */
#include "runner/track/TrackManager.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "app/util/RandomService.h"
#include "platform/content/Assets.h"
#include "platform/device/Device.h"
#include "platform/text/Text.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/TrackCollection.h"
#include "services/content/CharacterData.h"
#include "services/content/LocationData.h"
#include "services/save/GameData.h"

namespace {

constexpr int kStartingTiles = 8;
/// The blank run-up. A run with something new to show starts with only these, so that it comes sooner.
constexpr int kRunUpTiles = 4;
constexpr float kStartOffset = -30;
/// The tiles of the run's first location load behind the wipe, this many a frame: a count, not a time, so that a run
/// takes as many frames to start on any machine, and a recorded one replays alike.
constexpr int kTilesLoadedPerFrame = 16;

int MissionsCompleted() {
    return Services::ProfileStatsService()->MissionStats().MissionsCompleted.GetStat(
        Services::Data()->SelectedCharacter);
}

}  // namespace

// Returns false, with no tile laid, when no location is unlocked or the track collection is not
// set. The random generator is added first, as tile choice draws from its stream.
bool TrackManager::Setup(Ref<GameEngine> engine, bool isTutorial, int tutorialStep, bool isDebug) {
    _engine = engine;
    Services::Random()->AddNewRandomGenerator(kRandomStream);
    OrderLocations();
    if (_availableLocations.empty() || !TrackCollection) return false;

    StartNextEvent();
    DifficultyChanged();
    // Nothing has been placed yet; the call zeroes the distance counter and draws the gap before
    // the first powerup.
    PowerupPlaced();
    _isTutorial = isTutorial;
    _tutorialStep = tutorialStep;
    // Comes after StartNextEvent, so that the tutorial event is the one in force when the starting
    // tiles are chosen.
    if (isTutorial) _currentTrackEvent = TrackEventType::Tutorial;
    if (isDebug) _trackDifficulty = DebugTrackDifficulty;
    if (DebugTrackSegmentLabel && !Device::IsDebugBuild()) DebugTrackSegmentLabel->GetNode().Destroy();

    ChooseFirstLocation(isDebug);
    RunTask(PreloadFirstLocation());
    RunTask(LoadLocationDecoration());
    ChangeSkyboxTint(CurrentLocation()->GetSkyboxTint(), false);
    ChangeObjectTint(CurrentLocation()->GetObjectTint(), false);
    Inventory& inventory = Services::InventoryService()->Inventory();
    inventory.ViewedAsset(*CurrentLocation());

    const auto mission = Services::MissionService()->GetOrGenerateMission(_engine->CharacterData()->CharacterName);
    const bool bossMission = mission && mission->IsBossMission();
    const bool freshBoss = bossMission && (MissionsCompleted() == AMOUNT_OF_MISSIONS_BEFORE_FIRST_BOSS ||
                                           inventory.HasRecentlyUnlockedBosses());
    const bool freshVehicle =
        MissionsCompleted() >= AMOUNT_OF_MISSIONS_BEFORE_EXTRA_CONTENT && inventory.HasRecentlyUnlockedVehicles();
    const bool somethingIsFresh = !isTutorial && (freshBoss || freshVehicle);
    // Reads and clears the request in one step, so that it holds for this run only. In a tutorial
    // it does not shorten the start, though the boss is still forced at the end of Setup.
    const bool forceBoss = std::exchange(Services::Data()->ForceBossMission, false);
    _canPlaceSpeedBoostTiles = mission && mission->IsTimedMissionWithSubobjective(ObjectiveArchetype::Distance);

    // Four tiles are laid when something is fresh or a boss is forced outside the tutorial,
    // otherwise eight. The speed boost flag above must be set by now, since tiles read it when
    // they finish loading.
    SpawnStartingTiles(somethingIsFresh || (forceBoss && !isTutorial) ? kRunUpTiles : kStartingTiles);
    FillWeightedTrackEvents(bossMission, somethingIsFresh);
    if (somethingIsFresh) TrackEvent();
    GetNode().SetLocalPosition(kForward * kStartOffset);
    if (forceBoss) ForceBossMission();
    return true;
}

void TrackManager::OrderLocations() {
    _availableLocations = Services::InventoryService()->GetUnlockedLocations();
    for (const AssetPtr<LocationData>& location : _availableLocations) location->SetupSublocation();
    ListExtension::Shuffle(_availableLocations, Services::Random()->RandomGenerator("LocationSelection"));

    // One newly unlocked location comes first; any others wait behind the familiar ones.
    const Inventory& inventory = Services::InventoryService()->Inventory();
    // Splitting after the shuffle keeps the shuffled order within each group. With A and B recent
    // and C and D familiar, the result is A, C, D, B; with nothing recent it is just the familiar
    // ones.
    std::vector<AssetPtr<LocationData>> familiar, recent;
    for (const auto& location : _availableLocations)
        (inventory.IsRecent(*location) ? recent : familiar).push_back(location);
    recent.insert(recent.begin() + (recent.empty() ? 0 : 1), familiar.begin(), familiar.end());
    _availableLocations = std::move(recent);
    Log::Info("Recently unlocked items: {}", ListExtension::ContentToString(inventory.RecentlyUnlockedAssets, ","));
    Log::Info("What is in available locations {}", ListExtension::ContentToString(_availableLocations, ","));
}

// When the location is not among the available ones, the current index stays as it was and the
// caller's earlier choice stands.
bool TrackManager::StartAt(LocationType location) {
    const auto found =
        std::ranges::find_if(_availableLocations, [=](const auto& each) { return each->LocationName == location; });
    if (found == _availableLocations.end()) return false;
    _currentLocationIndex = found - _availableLocations.begin();
    return true;
}

void TrackManager::ChooseFirstLocation(bool isDebug) {
    if (_isTutorial) StartAt(LocationType::City);
    const Ref<GameData> data = Services::Data();
    // Later choices override earlier ones: the tutorial's city, then a forced location, then the
    // debug one. The force flag is cleared even if the location turns out not to be available.
    if (std::exchange(data->ForceLocation, false) && StartAt(data->LocationToForce)) {
        Log::Error("Forcing Location!!! {}", EnumName(data->LocationToForce));
    }
    if (isDebug) StartAt(DebugLocation);

    if (_isTutorial && TutorialStepSegments().empty()) {
        Log::Error("{} has no segments for tutorial step {}", CurrentLocation()->Key(), _tutorialStep);
    }
}

Routine TrackManager::PreloadFirstLocation() {
    _preloaded.clear();
    const std::vector<AssetReference> tiles = TilesToPreload();
    for (size_t tile = 0; tile < tiles.size(); ++tile) {
        // The wait falls before tiles 16, 32 and so on, never before the first. Forty tiles
        // therefore load in batches of 16, 16 and 8.
        if (tile > 0 && tile % kTilesLoadedPerFrame == 0) co_await NextFrame();
        PreloadTemplate(tiles[tile], _preloaded);
    }
    // The hero comes in once the track is whole, so that the run's first frames are spared the rest.
    co_await Until([this] { return _startingTilesPlaced; });
    EventDefaultTrackLoaded.Raise();
}

void TrackManager::SpawnStartingTiles(int count) {
    for (int i = 0; i < count; ++i) {
        // The first four tiles carry pickups only in a tutorial. With a count of 8, creation is
        // resumed after each of the last four tiles; with a count of 4, only by the call after the
        // loop.
        const bool pastRunUp = i >= kRunUpTiles;
        Callback<> finishedLoading;
        // Goes with the last tile alone, and is called when that tile has finished loading rather
        // than when it is queued.
        if (i == count - 1) finishedLoading = {this, &TrackManager::HandleDefaultTrackLoaded};
        SpawnNextTrackSegment(TrackLayers::Ground, pastRunUp || _isTutorial, 0, false, finishedLoading);
        if (pastRunUp) ResumeCreation();
    }
    ResumeCreation();
}

void TrackManager::FillWeightedTrackEvents(bool bossMission, bool somethingIsFresh) {
    using enum WeightedChance::Weight;
    const Ref<InventoryService> inventory = Services::InventoryService();
    const bool hasVehicle = !inventory->GetUnlockedVehicles(_engine->CharacterData()->CharacterName).empty();
    const bool newVehicle = inventory->Inventory().HasRecentlyUnlockedVehicles();
    const bool experienced = MissionsCompleted() >= AMOUNT_OF_MISSIONS_BEFORE_EXTRA_CONTENT;

    // The sublocation entry is always present, so the list is never empty. A tutorial without a
    // boss mission has nothing else in it.
    _weightedTrackEvents = {{TrackEventType::SubLocation, {somethingIsFresh ? Medium : High}}};
    if (!_isTutorial && !bossMission) {
        // A new vehicle makes up for missing experience, but the current character must still have
        // one unlocked.
        if ((experienced || newVehicle) && hasVehicle)
            _weightedTrackEvents.push_back({TrackEventType::Vehicle, {High}});
        if (experienced && _availableLocations.size() > 1) {
            // Changing location needs a second one to go to. A newly unlocked vehicle lowers this
            // entry to Medium, below the vehicle's own High.
            _weightedTrackEvents.push_back({TrackEventType::Location, {newVehicle ? Medium : High}});
        }
    }
    if (bossMission && _engine->CurrentSelectedBoss()) _weightedTrackEvents.push_back({TrackEventType::Boss, {High}});
    Log::Info("_weightedTrackEvents count {}", _weightedTrackEvents.size());
    SortWeightedTrackEvents();
}
