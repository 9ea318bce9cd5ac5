#pragma once

#include "platform/core/Asset.h"
#include "platform/tween/Tween.h"
#include "runner/actors/RunningCharacterInput.h"
#include "runner/track/WeightedChance.h"
#include "services/content/LocationType.h"
#include "services/content/TrackSegmentData.h"

namespace platform {
class Text;
}

class AbstractScrollable;
class GameEngine;
class LocationData;
class Pickup;
class TrackCollection;
class TrackEventTrigger;
class TrackSegment;
class TrackTutorialEventTrigger;
struct PlacedSegment;

/// Lays tiles ahead of the runner, scrolls them past by moving its own node, and decides what the track brings next.
class TrackManager final : public Component {
public:
    enum class TrackDifficulty { Easy, Medium, Hard };
    BOOST_DESCRIBE_NESTED_ENUM(TrackDifficulty, Easy, Medium, Hard)

    enum class TrackEventType {
        None,
        Tutorial,
        Difficulty,
        SubLocation,
        Location,
        Vehicle,
        BossIntro,
        Boss,
        BossOutro,
        PlacingPickup,
    };
    BOOST_DESCRIBE_NESTED_ENUM(TrackEventType, None, Tutorial, Difficulty, SubLocation, Location, Vehicle, BossIntro,
                               Boss, BossOutro, PlacingPickup)

    using TrackManagerEvent = Event<>;
    /// A layer's tiles, oldest first. A record is shared with the task that is making its tile.
    using PlacedSegments = std::vector<std::shared_ptr<PlacedSegment>>;

    static constexpr float DIST_FROM_CAMERA = 80;
    static constexpr float VISIBLE_DIST_FROM_CAMERA = 80;
    static constexpr int AMOUNT_OF_MISSIONS_BEFORE_EXTRA_CONTENT = 2;
    static constexpr int AMOUNT_OF_MISSIONS_BEFORE_FIRST_BOSS = 3;
    static constexpr float HIGH_WEIGHT_CHANCE = 50;
    static constexpr float MID_WEIGHT_CHANCE = 35;
    static constexpr float LOW_WEIGHT_CHANCE = 15;
    /// The length of a flight that lasts until its vehicle section ends.
    static constexpr float kVehicleFlight = -1;

    TrackManagerEvent EventVehicleSectionEnded;
    TrackManagerEvent EventBossSectionStarted;
    TrackManagerEvent EventBossSectionExited;
    TrackManagerEvent EventDefaultTrackLoaded;

    AssetPtr<::TrackCollection> TrackCollection;
    Ref<Text> DebugTrackSegmentLabel;
    LocationType DebugLocation = LocationType::City;
    TrackDifficulty DebugTrackDifficulty = TrackDifficulty::Easy;

    // TrackManagerSetup.cpp

    /// False if there is no location to run through.
    bool Setup(Ref<GameEngine> engine, bool isTutorial, int tutorialStep, bool isDebug);

    // TrackManager.cpp

    void UpdateLoop();
    float Distance() const { return _totalDistance; }
    const PlacedSegments& Tiles(TrackLayers layer) const { return _placedSegments[layer]; }
    /// While creation is paused new tiles are blank and the counters stand still.
    void PauseCreation() { _canSpawnTrackSegments = false; }
    void ResumeCreation() { _canSpawnTrackSegments = true; }
    void RegisterForScrollUpdates(Ref<AbstractScrollable> scrollable);
    void UnRegisterForScrollUpdates(Ref<AbstractScrollable> scrollable);

    // TrackManagerEvents.cpp

    void ForceBossMission();
    void ForceVehicle();
    void ForceLocationChnage();
    void ForceSubLocation();

    // TrackManagerPickups.cpp

    /// These two spare `pickup`, which may be empty.
    void ClearFuturePowerups(Ref<Pickup> pickup);
    void ClearFutureLocationAndVehiclePickups(Ref<Pickup> pickup);
    void ClearSpeedBoostsFromTrack();

    // TrackManagerSections.cpp

    void BeginPlacingBossSegments();
    void StopBoss();
    void BossComplete();
    void StartedVehicleSection(TrackLayers layer);
    void BeginFlyingSection(float duration);
    void EndFlyingSection() { _hasStartedFlyingSection = false; }

    // TrackManagerLocations.cpp

    const AssetPtr<LocationData>& CurrentLocation() const;
    const AssetPtr<LocationData>& NextLocation() const;
    void ChangeLocation(Callback<> trackLoadedCallback);
    void LocationChangeComplete() { _ignorePlacingPowerups = false; }

    // TrackManagerRebuilds.cpp

    /// Rebuilds the track after a teleport, with time stopped until it is there.
    void ClearAndResetTrack(float distanceToAdd);
    void ClearCurrentSectionOfObstacles();
    /// Takes the obstacles off every tile but the newest on each layer.
    void ClearTrack();
    /// Gives the runner a clear run-up to the tile it was stopped on.
    void Respawn(Callback<> callback);

private:
    static constexpr const char* kRandomStream = "TrackManager";
    /// The tiles of the current location and the pickup, held for the run.
    std::vector<platform::AnyAssetPtr> _preloaded;
    /// The pictures of the location's scenery and skyline, read ahead and held until the next location's are, or the
    /// track goes.
    std::vector<platform::AnyAssetPtr> _decorationPictures;
    bool _startingTilesPlaced = false;
    static constexpr float kNoLimit = -1;
    /// How far past a landing the ground is cleared as well.
    static constexpr float kLandingStretch = 15;

    // TrackManagerSetup.cpp
    void OrderLocations();
    bool StartAt(LocationType location);
    void ChooseFirstLocation(bool isDebug);
    void SpawnStartingTiles(int count);
    void FillWeightedTrackEvents(bool bossMission, bool somethingIsFresh);
    /// As `PreloadLocationTrack`, spread over frames; then tells of the starting track, once its tiles are placed.
    Routine PreloadFirstLocation();
    void HandleDefaultTrackLoaded() { _startingTilesPlaced = true; }

    // TrackManager.cpp
    void ScrollTrack();
    void UpdateTrackSegment();
    void RemoveHiddenTrackSegments();
    void FindActiveTrackSegment();
    float WorldLength(int segmentLength) const;
    /// How far in front of the runner a tile begins.
    float AheadOfRunner(const PlacedSegment& placed) const;
    bool WarmingUp() const;

    // TrackManagerPlacement.cpp
    void SpawnNextTrackSegment(TrackLayers layer, bool placePickups, float offset = 0, bool forceBlank = false,
                               Callback<> finishedLoading = {});
    bool CanGrow(TrackLayers layer, float lastZ) const;
    TrackSegmentData ChooseNextTrackSegment(TrackLayers layer, bool forceBlank);
    std::optional<TrackSegmentData> ChooseBossSegment();
    TrackSegmentData ChooseByDifficulty(TrackLayers layer);
    Task<Ref<TrackSegment>> CreateTile(TrackSegmentData data, TrackLayers layer, Vec3 position);
    Routine FinishTrackSegment(std::shared_ptr<PlacedSegment> placed, TrackSegmentData data, TrackLayers layer,
                               bool placePickups, bool blankOut, Callback<> finishedLoading);
    bool IsNextTileForcedBlank(TrackLayers layer, const TrackSegmentData& next) const;
    float GetDistanceOfNextSpawnedTile(TrackLayers layer) const;
    void SetDistanceThatABlankSegementAppears(TrackLayers layer, float distance);

    // TrackManagerEvents.cpp
    static bool IsBossEvent(TrackEventType event);
    void AdvanceCounters(float delta);
    void AdvanceOpenRoadCounters(float delta);
    void StartForcedEvents();
    float Draw(Vec2 range) const;
    void StartNextEvent();
    void TrackEvent();
    TrackEventType ChooseTrackEvent();
    void TrackEventEnded();
    void SortWeightedTrackEvents();
    void IncreaseWeightedRandomChances(TrackEventType chosen);
    void IncreaseTrackDifficulty();
    void DifficultyChanged();
    void OfferOnly(TrackEventType event);

    // TrackManagerPickups.cpp
    void PowerupPlaced();
    void PlacePowerupsOnTrack(TrackEventType event, TrackSegment& tile);
    void PlacePickupsOnSegment(TrackEventType event, const PlacedSegment& placed, TrackLayers layer);
    void PlaceSpeedBoostsOnTrackAsync(TrackEventType event, TrackSegment& tile, TrackLayers layer);
    void ForEachTile(const std::function<void(TrackSegment&)>& visit);

    // TrackManagerSections.cpp
    void StartBossSequence(std::shared_ptr<PlacedSegment> placed);
    Routine PlaceBossTrigger(std::shared_ptr<PlacedSegment> placed);
    void ActorEnteredBossArea();
    void SpawnBoss();
    Routine EndBossSection();
    void ActorExitedBossArea();
    void PlaceVehicleTrackSegment();
    void PlaceSpawner(TrackSegmentType type, TrackPlacement placement);
    void CheckForVehicleExit(const PlacedSegment& placed, TrackLayers layer);
    void VehicleSectionEnded();
    bool AwaitingRewind() const;

    // TrackManagerLocations.cpp
    void PlaceLocationTrackSegment();
    Routine LoadLocationDecoration();
    /// Lets the last location's tiles go and loads the current one's, with the pickup.
    void PreloadLocationTrack();
    /// The current location's tiles, with the pickup.
    std::vector<AssetReference> TilesToPreload() const;
    void ChangeTrackSublocation(TrackLayers layer);
    void MarkSubLocationTile(PlacedSegment& placed, TrackLayers layer);
    void CheckForSubLocationEnd(const PlacedSegment& placed);
    void UpdateSubLocationMarks();
    void SubLocationChanged(bool animate);
    void ChangeSkyboxTint(Color color, bool animate);
    void ChangeObjectTint(Color color, bool animate);
    void ChangeSkyboxColor(Color top, Color bottom);
    void ChangeTint(const char* name, Tween& tween, Color color, bool animate);

    // TrackManagerRebuilds.cpp
    /// Lays a burst of tiles on a layer, emptied first when `clearTrack`. The first
    /// `amountOfEmptyTilesToSpawn` ground tiles and air tiles are blank; a boss layer gets three tiles, the first
    /// `initialDistance` ahead.
    void RefreshTrackSegments(TrackLayers layer, bool clearTrack, int amountOfEmptyTilesToSpawn,
                              Callback<> completeRefreshCallback = {}, float initialDistance = 0);
    void ClearTrackSegments(TrackLayers layer);
    /// Puts the node back at the origin and leaves every tile where it is, so that coordinates stay small.
    void Rebase();
    /// Puts the node back at the origin and moves every tile along it by `z`.
    void ResetTrackPositions(float z);
    void UnPauseAfterTrackLoaded();
    void ForEachTileAt(TrackLayers layer, float distance, const std::function<void(TrackSegment&, float along)>& visit);
    void EmptyOutTileAtDistance(TrackLayers layer);
    void EmptyOutTileAtDistance(TrackLayers layer, float distance, float distanceToClear);
    void ClearObstaclesFromAllTiles(TrackLayers layer);
    Routine RewindTrack(Callback<> callback);
    void RemoveTilesBehind(const PlacedSegment& anchor);
    bool CarriesArmedTrigger(const PlacedSegment& placed) const;

    // TrackManagerTutorial.cpp
    Ref<TrackEventTrigger> CreateTrackEventTrigger(NodeRef parent, Vec3 localposition);
    std::span<const TrackSegmentData> TutorialStepSegments() const;
    void AddTutorialEvents(Node& trackSegment);
    void RemoveTutorialEvents(TrackTutorialEventTrigger& trigger);
    void PauseForTutorialPrompt(TrackTutorialEventTrigger& trigger, RunningCharacterInput::InputDirection direction);
    void PauseForPowerupPrompt(TrackTutorialEventTrigger& trigger);
    void CenterActor(TrackTutorialEventTrigger& trigger);
    void FinishTutorial(TrackTutorialEventTrigger& trigger);

    Ref<GameEngine> _engine;
    float _totalDistance = 0;
    std::vector<Ref<AbstractScrollable>> _scrollUpdateables;

    PerLayer<PlacedSegments> _placedSegments;
    /// The run distance up to which a layer may grow, and a mark of how far it reaches.
    PerLayer<float> _durationOfSegmentsOnLayer{kNoLimit};
    PerLayer<float> _distanceOfTracksOnLayer;
    /// A run distance at which a layer is cleared of obstacles; 0 for none.
    PerLayer<float> _forcedBlankSegmentAtDistance;
    PerLayer<int> _placedPickupsOnLayer;
    PerLayer<TrackSegmentType> _currentSegmentType;
    PerLayer<TrackPlacement> _trackPlacement;
    std::shared_ptr<PlacedSegment> _activeTrackSegment;
    /// A spawner that waits to be the next tile.
    std::optional<TrackSegmentData> _forcedTrackSegmentData;
    int _amountOfTilesSpawned = 0;
    bool _canSpawnTrackSegments = false;
    bool _canRemoveTiles = true;

    std::vector<std::pair<TrackEventType, WeightedChance>> _weightedTrackEvents;
    /// The events chosen since every candidate last had its turn.
    std::vector<TrackEventType> _trackPool;
    TrackEventType _currentTrackEvent = TrackEventType::None;
    TrackDifficulty _trackDifficulty = TrackDifficulty::Easy;
    float _distanceForEvent = 0;
    float _distanceForDifficulty = 0;
    float _distanceForPowerup = 0;
    float _distanceBeforeNewTrackEvent = 0;
    float _distanceBeforeTrackEventEnds = 0;
    float _distanceBeforeIncreasingDifficulty = 0;
    float _distanceBeforePlacingPowerup = 0;
    float _lastPlacedDistance = 0;
    bool _canPlaceSpeedBoostTiles = false;
    bool _wasUsingSuperPower = false;
    bool _ignorePlacingPowerups = false;

    /// The latest trigger of a boss or vehicle section.
    Ref<TrackEventTrigger> EventTrigger;
    RoutineHandle _bossSequence;
    bool _bossAreaReached = false;
    float _vehicleDistanceWhenPlacingEnding = 0;
    bool _vehicleExitTilePlaced = false;
    bool _hasStartedFlyingSection = false;

    std::vector<AssetPtr<LocationData>> _availableLocations;
    size_t _currentLocationIndex = 0;
    Ref<Node> _setDressing;
    Ref<Node> _skyline;
    Tween _skyboxTintTween;
    Tween _objColourTween;
    bool _enteredSubLocation = false;

    bool _isTutorial = false;
    int _tutorialStep = 0;
    size_t _tutorialStepSegment = 0;

    bool _debugBossMission = false;
    bool _debugSubLocation = false;
    bool _debugVehicle = false;
    bool _debugLocation = false;

    PLATFORM_COMPONENT(TrackManager, Component,
                       (TrackCollection, DebugTrackSegmentLabel, DebugLocation, DebugTrackDifficulty))
};
