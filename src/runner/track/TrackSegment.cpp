/*
 * Fills a tile of track with speed boosts, stars and a power-up, and clears them again. What it
 * places goes through one helper that adds it to the same list as the obstacles, so later
 * placements avoid it and clears find it. Assets load in coroutines, so a clear can come between a
 * request and its placement; the star queue and the power-up's routine handle are there to be
 * cancelled. The power-up's position should be chosen before the stars are counted or queued,
 * since stars near it are left out.
 */
#include "runner/track/TrackSegment.h"

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "platform/tween/Tween.h"
#include "progression/difficulty/DifficultyService.h"
#include "runner/actors/pickups/LocationPickup.h"
#include "runner/actors/pickups/PowerupPickup.h"
#include "runner/actors/pickups/SpeedBoostPickup.h"
#include "runner/actors/pickups/VehiclePickup.h"
#include "services/content/AddressablesService.h"

namespace {

// Compared with the tile's world z on creation; a tile at exactly 70 keeps its full size.
constexpr float kGrowInBeyond = 70;
constexpr float kGrowInSeconds = 2;

constexpr float kLaneWidth = 3;
// Half of the default `TileSize` of 3, so a pad on row 2 lies at 2 * 3 + 1.5 = 7.5 along the tile.
constexpr float kRowCenter = 1.5f;
constexpr float kObstacleClearance = 3;
constexpr int kSpeedBoostRedraws = 10;

// Stars start 1 / 200 s apart: the one with turn 40 begins after 40 / 200 + 0.1 = 0.3 s.
constexpr float kStarsPoppingPerSecond = 200;
constexpr float kFirstStarDelay = 0.1f;
constexpr float kStarPopSeconds = 0.5f;
/// Stars that pop in are placed all at once, for their timing; the others a few a frame, since a whole tile's at once
/// made one of the longest steps of play.
constexpr int kStarsPlacedPerFrame = 4;

/// A power-up authored up to this high hovers over the floor, or ducks under an obstacle.
constexpr float kGroundPowerupLimit = 1;
constexpr float kPowerupHover = 0.5f;
constexpr float kPowerupDuck = -0.3f;

// Gives the left lane for rolls under 0.3, the right for rolls over 0.7 and the middle for the
// rest, so the middle is the likeliest.
float DrawSpeedBoostLane() {
    const float roll = Services::Random()->RandomRange("SpeedBoost", 0.0f, 1.0f);
    if (roll < 0.3f) return -kLaneWidth;
    return roll > 0.7f ? kLaneWidth : 0;
}

}  // namespace

Ref<TrackSegment> TrackSegment::CreatePlain(NodeRef parent, int segmentLength) {
    const Ref<TrackSegment> tile = Node::Create("Plain Tile", parent)->Add<TrackSegment>();
    tile->SegmentLength = segmentLength;
    return tile;
}

// Takes over the obstacles authored on the tile, so that they count in the clearance test and are
// cleared with the rest. A scale of zero is also the sign by which `ShowTile` knows that the tile
// was shrunk here.
void TrackSegment::OnCreate() {
    _obstacles = Find("Obstacles");
    if (!_obstacles) _obstacles = Node::Create("Obstacles", this);
    _obstacleChildren = _obstacles->Children();
    if (ShouldScaleOnLoad && GetNode().Position().z > kGrowInBeyond) {
        _startScale = GetNode().LocalScale();
        GetNode().SetLocalScale({});
    }
}

void TrackSegment::ShowTile() {
    Log::Info("TrakcSegment start {} {}", GetNode().Name(), EnumName(TrackLayer));
    if (!ShouldScaleOnLoad || GetNode().LocalScale() != Vec3()) return;
    // Only the ground layer grows; other layers jump to the scale saved in `OnCreate`.
    if (TrackLayer == TrackLayers::Ground) {
        Tween::Scale(this, _startScale, kGrowInSeconds);
    } else {
        GetNode().SetLocalScale(_startScale);
    }
}

Ref<Node> TrackSegment::Place(const AssetPtr<Template>& original, Vec3 position) {
    const Ref<Node> placed = Instantiate(original, {_obstacles});
    placed->SetLocalPosition(position);
    _obstacleChildren.push_back(placed);
    return placed;
}

// Measures in three dimensions, so height counts too, and a distance of exactly 3 is free. Pickups
// put down by `Place` are in the list and block as obstacles do.
bool TrackSegment::IsPositionUnderObstacle(Vec3 position) const {
    return std::ranges::any_of(_obstacleChildren, [=](const Ref<Node>& child) {
        return child && !child->Doomed() && glm::distance(child->LocalPosition(), position) < kObstacleClearance;
    });
}

// With 10 rows, a start of 2 and a distance of 4, pads go on rows 2 and 6. The result is 10 - 4 -
// 10 = -4, which is row 6 counted from the end of this tile. If the load fails, `startDistance`
// comes back unchanged.
Task<float> TrackSegment::PlaceSpeedBoostOnTrack(AssetReference speedBoost, float startDistance,
                                                 float distanceBetweenBoosts) {
    const AssetPtr<Template> boost = co_await Services::Addressables()->LoadAssetFromReference<Template>(speedBoost);
    if (!boost) co_return startDistance;

    // The second pad of a row sees the first as an obstacle. In the same lane it is redrawn; one
    // lane over is exactly 3 away, which is far enough.
    const int perRow = Services::DifficultyService()->BoundedDifficulty() == GameDifficulty::Hard ? 1 : 2;
    float next = startDistance;
    for (int row = 0; row < SegmentLength; ++row) {
        // `next` can have a fraction: with 4.5, row 4 is passed over and row 5 gets the pads.
        if (row < next) continue;
        for (int i = 0; i < perRow; ++i) PlaceSpeedBoost(boost, row);
        next = row + distanceBetweenBoosts;
    }
    co_return next - distanceBetweenBoosts - SegmentLength;
}

void TrackSegment::PlaceSpeedBoost(const AssetPtr<Template>& boost, int row) {
    Vec3 position{DrawSpeedBoostLane(), 0, row * TileSize + kRowCenter};
    // The redraws are limited because all three lanes may be blocked; `PlaceSpeedBoostAt` tests
    // once more and then leaves the pad out.
    for (int i = 0; i < kSpeedBoostRedraws && IsPositionUnderObstacle(position); ++i) position.x = DrawSpeedBoostLane();
    PlaceSpeedBoostAt(position, boost);
}

void TrackSegment::PlaceSpeedBoostAt(Vec3 position, const AssetPtr<Template>& boost) {
    if (!IsPositionUnderObstacle(position)) _speedBoosts.push_back(Place(boost, position)->Get<SpeedBoostPickup>());
}

// Skips a whole path if it starts less than a `TileSize` from the power-up, and otherwise only the
// stars within that distance. Until a power-up has been positioned, its place is so far off that
// no star on a normal tile is dropped.
void TrackSegment::ForEachStar(const std::function<void(Vec3, int)>& visit) const {
    for (const StarPath& stars : StarPaths) {
        if (stars.Path.empty() || glm::distance(stars.Path.front(), _placedPowerupPosition) < TileSize) continue;
        for (int i = 1; i < std::ssize(stars.Path); ++i) {
            if (glm::distance(stars.Path[i], _placedPowerupPosition) > TileSize) visit(stars.Path[i], i);
        }
    }
}

// Uses the same walk as `PlaceStars`, so the two agree as long as the power-up's position stays
// the same between them.
int TrackSegment::GetTotalPlacedStars() const {
    int count = 0;
    ForEachStar([&](Vec3, int) { ++count; });
    return count;
}

// The count comes from the paths and not from what has been placed, so it does not depend on the
// load.
int TrackSegment::PlacePickupsOnTrack(AssetReference basicPickup, bool animateIn, float animationOffset) {
    RunTask(PlaceStars(std::move(basicPickup), animateIn, animationOffset));
    return animateIn ? GetTotalPlacedStars() : 0;
}

Routine TrackSegment::PlaceStars(AssetReference basicPickup, bool animateIn, float animationOffset) {
    const AssetPtr<Template> original =
        co_await Services::Addressables()->LoadAssetFromReference<Template>(basicPickup);
    if (!original) co_return;

    // Queued in a member rather than a local, so that the clears can remove stars while this
    // routine waits.
    ForEachStar([&](Vec3 position, int indexOnPath) { _starsToPlace.emplace_back(position, indexOnPath); });
    float turn = animationOffset;
    for (int placed = 0; !_starsToPlace.empty(); ++placed) {
        if (!animateIn && placed > 0 && placed % kStarsPlacedPerFrame == 0) {
            co_await NextFrame();
            // A clear may have emptied the queue during the wait, and `front` needs an element.
            if (_starsToPlace.empty()) break;
        }
        const auto [position, indexOnPath] = _starsToPlace.front();
        _starsToPlace.pop_front();
        const Ref<Node> star = Place(original, position);
        star->Get<Pickup>()->OffsetRotation(indexOnPath);
        if (!animateIn) continue;
        const Vec3 scale = star->LocalScale();
        star->SetLocalScale({});
        // `turn` begins at `animationOffset`, which lets a tile carry on the wave of the one
        // before: an offset of 20 delays its first star by 20 / 200 + 0.1 = 0.2 s.
        Tween::Scale(star, scale, kStarPopSeconds)
            .Eased(Ease::OutBack)
            .Delay(turn++ / kStarsPoppingPerSecond + kFirstStarDelay);
    }
}

void TrackSegment::PlacePowerupOnTrack(AssetReference powerupPickup, AssetPtr<Texture> powerupTexture,
                                       bool disableOnAwake) {
    const std::vector<Vec3>& positions = PowerupPositions.empty() ? GeneratedPowerupPositions : PowerupPositions;
    if (!positions.empty()) {
        _placedPowerupPosition =
            positions[Services::Random()->RandomRange("PlacePowerup", 0, static_cast<int>(positions.size()))];
    }
    // The obstacle test uses the authored height, before it is replaced. Positions higher than the
    // limit are kept as they are.
    if (_placedPowerupPosition.y <= kGroundPowerupLimit) {
        _placedPowerupPosition.y = IsPositionUnderObstacle(_placedPowerupPosition) ? kPowerupDuck : kPowerupHover;
    }
    Log::Info("Placing powerup on {}", GetNode().Name());
    // The handle keeps a second spawn from starting while one is held.
    if (!_powerupSpawn)
        _powerupSpawn = RunTask(SpawnPowerup(std::move(powerupPickup), std::move(powerupTexture), disableOnAwake));
}

Routine TrackSegment::SpawnPowerup(AssetReference powerupPickup, AssetPtr<Texture> powerupTexture,
                                   bool disableOnAwake) {
    const AssetPtr<Template> original =
        co_await Services::Addressables()->LoadAssetFromReference<Template>(powerupPickup);
    // The tile's first stars arrive on the frame that the load completes; a copy of the power-up as well would make it
    // one of the longest frames of play. The tile is far ahead, and a frame later looks the same.
    co_await NextFrame();
    // Tested after both waits, since a power-up may have been set in the meantime.
    if (!original || _powerup) co_return;
    _powerup = Place(original, _placedPowerupPosition);
    _powerup->Get<PowerupPickup>()->SetCharacterPowerupTexture(powerupTexture, disableOnAwake);
}

void TrackSegment::ClearPowerup(Ref<Pickup> pickup) {
    // Stopped first, or a load still under way could put a power-up on the tile after the clear.
    _powerupSpawn.Stop();
    if (!_powerup || _powerup == NodeRef(pickup)) return;
    std::exchange(_powerup, nullptr)->Destroy();
}

void TrackSegment::ClearVehicleAndLocationPickups(Ref<Pickup> pickup) {
    // Looks at all pickups below the tile, but destroys only those of the two types; stars and
    // power-ups stay.
    for (const Ref<Pickup>& each : GetAllInChildren<Pickup>()) {
        if (each != pickup && (each.As<VehiclePickup>() || each.As<LocationPickup>())) each->GetNode().Destroy();
    }
}

void TrackSegment::ClearSpeedBoosts() {
    // The list is emptied before the pads are destroyed. Entries may be null by then, so each is
    // tested.
    for (const Ref<SpeedBoostPickup>& boost : std::exchange(_speedBoosts, {})) {
        if (boost) boost->GetNode().Destroy();
    }
}

void TrackSegment::ClearObstacles() {
    Log::Info("Clearing obstacles!");
    // Without this, a `PlaceStars` that is waiting for its next frame would go on filling the
    // cleared tile. `_obstacleChildren` keeps its entries, which is why its readers test them
    // first.
    _starsToPlace.clear();
    for (const Ref<Node>& child : _obstacleChildren) {
        if (child) child->Destroy();
    }
}

// Clears a ball around the point that lies `point` along the tile's forward axis. With a
// `distance` of 6, something 5 away goes and something exactly 6 away stays.
void TrackSegment::ClearObstacles(float point, float distance) {
    Log::Info("Clearing objects out on track {} dist {} point: {}", GetNode().Name(), distance, point);
    const auto cleared = [&](Vec3 position) { return glm::distance(position, kForward * point) < distance; };
    std::erase_if(_starsToPlace, [&](const std::pair<Vec3, int>& star) { return cleared(star.first); });
    for (const Ref<Node>& child : _obstacleChildren) {
        if (child && cleared(child->LocalPosition())) child->Destroy();
    }
}

// Resets the pads in place, without new draws, so they keep their lanes.
void TrackSegment::ResetSegment() {
    for (const Ref<SpeedBoostPickup>& boost : _speedBoosts) {
        if (boost) boost->Reset();
    }
}
