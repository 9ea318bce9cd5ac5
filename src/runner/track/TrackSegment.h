#pragma once

#include "services/content/TrackLayers.h"

namespace platform {
class Texture;
}

class Pickup;
class SpeedBoostPickup;

/// A row of stars. Its first point marks where it starts and gets no star.
struct StarPath {
    std::vector<Vec3> Path;

    PLATFORM_RECORD(StarPath, (Path))
};

/// A tile of track, which keeps its obstacles and pickups under its child "Obstacles". Positions are local to that.
class TrackSegment final : public Component {
public:
    int TileSize = 3;
    TrackLayers TrackLayer = TrackLayers::Ground;
    /// The tile grows in when it is made far ahead.
    bool ShouldScaleOnLoad = false;
    int SegmentLength = 10;
    std::vector<StarPath> StarPaths;
    std::vector<Vec3> GeneratedPowerupPositions;
    /// Set by hand; these win over the generated ones.
    std::vector<Vec3> PowerupPositions;

    /// A tile with nothing on it, for when the one that was asked for cannot be made.
    static Ref<TrackSegment> CreatePlain(NodeRef parent, int segmentLength);

    float CurrentPosition() const { return GetNode().LocalPosition().z; }
    void ShowTile();

    /// Puts pads on every `distanceBetweenBoosts`th row; the result is where the next tile starts counting.
    Task<float> PlaceSpeedBoostOnTrack(AssetReference speedBoost, float startDistance, float distanceBetweenBoosts);
    /// Starts placing the stars, and says how many will pop in.
    int PlacePickupsOnTrack(AssetReference basicPickup, bool animateIn, float animationOffset);
    void PlacePowerupOnTrack(AssetReference powerupPickup, AssetPtr<Texture> powerupTexture, bool disableOnAwake);

    /// These two spare `pickup`, which may be empty.
    void ClearPowerup(Ref<Pickup> pickup);
    void ClearVehicleAndLocationPickups(Ref<Pickup> pickup);
    void ClearSpeedBoosts();
    /// These two take placed pickups too, and the stars still to come where they clear.
    void ClearObstacles();
    void ClearObstacles(float point, float distance);
    void ResetSegment();

private:
    void OnCreate() override;
    void ForEachStar(const std::function<void(Vec3 position, int indexOnPath)>& visit) const;
    int GetTotalPlacedStars() const;
    Routine PlaceStars(AssetReference basicPickup, bool animateIn, float animationOffset);
    Routine SpawnPowerup(AssetReference powerupPickup, AssetPtr<Texture> powerupTexture, bool disableOnAwake);
    void PlaceSpeedBoost(const AssetPtr<Template>& boost, int row);
    void PlaceSpeedBoostAt(Vec3 position, const AssetPtr<Template>& boost);
    bool IsPositionUnderObstacle(Vec3 position) const;
    Ref<Node> Place(const AssetPtr<Template>& original, Vec3 position);

    static constexpr float kOutOfReach = 10000;

    Ref<Node> _obstacles;
    Ref<Node> _powerup;
    RoutineHandle _powerupSpawn;
    Vec3 _placedPowerupPosition{kOutOfReach};
    std::vector<Ref<Node>> _obstacleChildren;
    /// Stars that are still to be placed, a few a frame, by position and index on their path. A clear takes those
    /// that it would have taken had they been placed.
    std::deque<std::pair<Vec3, int>> _starsToPlace;
    std::vector<Ref<SpeedBoostPickup>> _speedBoosts;
    Vec3 _startScale{1};

    PLATFORM_COMPONENT(TrackSegment, Component,
                       (TileSize, TrackLayer, ShouldScaleOnLoad, SegmentLength, StarPaths, GeneratedPowerupPositions,
                        PowerupPositions))
};
