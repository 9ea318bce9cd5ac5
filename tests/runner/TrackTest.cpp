/*
 * Tests how the track is chosen and how it is laid. The pool and location tests draw from small
 * hand-made pools and start no run; the others start one and inspect the live tiles, their
 * obstacles and their stars. Nodes marked as doomed are left out of the counts, so a clear shows
 * at once.
 */
#include "runner/RunFixture.h"
#include "runner/track/PlacedSegment.h"
#include "runner/track/TrackCollection.h"
#include "runner/track/TrackSegment.h"
#include "services/content/LocationData.h"

namespace {

using enum TrackPlacement;

// `entry` and `exit` are the x at which a path enters and leaves the segment, which decides what
// may follow it.
TrackSegmentData Segment(std::string key, TrackPlacement placement = Normal, float entry = 0, float exit = 0) {
    return {.TrackPlacement = placement,
            .TrackSegment = {std::move(key)},
            .EntryPoint = {entry, 0, 0},
            .ExitPoint = {exit, 0, 0}};
}

TrackSegmentPool Pool(std::vector<TrackSegmentData> segments) {
    TrackSegmentPool pool;
    pool.Segments = std::move(segments);
    return pool;
}

// A placed tile without a segment, or one without an "Obstacles" node, counts as 0.
int LiveObstacles(const PlacedSegment& placed) {
    if (!placed.Segment) return 0;
    const Ref<Node> obstacles = placed.Segment->GetNode().Find("Obstacles");
    return obstacles ? static_cast<int>(std::ranges::count_if(obstacles->Children(),
                                                              [](const Ref<Node>& child) { return !child->Doomed(); }))
                     : 0;
}

/// Stars are put this high in the tests, where nothing of a tile's own stands.
constexpr float kTestStarHeight = 7;

/// The z of each live star at the test's height on the tile, in order.
std::vector<float> TestStars(const TrackSegment& tile) {
    std::vector<float> along;
    for (const Ref<Node>& child : tile.GetNode().Find("Obstacles")->Children()) {
        // The exact comparison works because the test puts its stars at this very height, and 7
        // has an exact float value.
        if (!child->Doomed() && child->LocalPosition().y == kTestStarHeight) along.push_back(child->LocalPosition().z);
    }
    std::ranges::sort(along);
    return along;
}

class TrackTest : public RunFixture {
protected:
    // Walks the tiles in order and expects each to start where the last one ended, within 0.01. A
    // tile at -12 with a SegmentLength of 10 ends at -12 + 3 * 10 = 18, so the next must start at
    // 18. The first need only start at or behind 0, and the whole must reach beyond 100.
    void ExpectUnbrokenGround() {
        float end = 0;
        for (const auto& placed : Track().Tiles(TrackLayers::Ground)) {
            if (!placed->Segment) continue;
            const float start = placed->Segment->GetNode().Position().z;
            const bool first = placed == Track().Tiles(TrackLayers::Ground).front();
            ASSERT_TRUE(first ? start <= 0 : std::abs(start - end) < 0.01f) << start << " after " << end;
            end = start + 3 * placed->SegmentLength;
        }
        EXPECT_GT(end, 100);
    }
};

TEST_F(TrackTest, APoolEmptiesBeforeItRepeatsAndKeepsToItsLane) {
    TrackSegmentPool bag = Pool({Segment("a"), Segment("b"), Segment("c"), Segment("door", Start)});
    for (int round = 0; round < 5; ++round) {
        std::set<std::string> drawn;
        // The door is a Start segment, so three Normal draws have to give a, b and c once each, in
        // whatever order.
        for (int i = 0; i < 3; ++i) drawn.insert(bag.SelectFromPool(Normal, -1)->TrackSegment.Key);
        EXPECT_EQ(drawn, (std::set<std::string>{"a", "b", "c"}));
    }
    EXPECT_TRUE(bag.SelectFromPool(End, -1)) << "any segment is better than none";
    EXPECT_FALSE(Pool({}).SelectFromPool(Normal, -1));

    TrackSegmentPool lanes =
        Pool({Segment("in", Start, 0, -3), Segment("far", Normal, 3), Segment("near", Normal, -3, -3)});
    // Drawn for its effect on the pool: "in" leaves at -3, so "near", which enters at -3, fits
    // from then on and "far", at 3, does not. Staying in lane matters more than not repeating.
    lanes.SelectFromPool(Start, -1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lanes.SelectFromPool(Normal, -1)->TrackSegment.Key, "near");
}

TEST_F(TrackTest, ALocationFallsBackOnEasierAndPlainerPools) {
    const AssetPtr<LocationData> location = MakeAsset<LocationData>();
    location->DefaultPool.BlankSegments = {Pool({Segment("blank")})};
    location->DefaultPool.EasySegments = {Pool({Segment("easy")})};
    location->DefaultPool.MediumSegments = {Pool({Segment("medium")})};
    location->SubLocationsPool.emplace_back().EasySegments = {Pool({Segment("inside"), Segment("door", Start)})};
    location->SetupSublocation();
    location->ChangeSubLocation();

    constexpr TrackSegmentType kType = TrackSegmentType::Character;
    // No pool holds hard segments, so the default pool's medium one is taken. A Start segment
    // exists only among the sub-location's easy ones, and is found there.
    EXPECT_EQ(location->SelectHardTrackFromPool(TrackLayers::Ground, kType, Normal).TrackSegment.Key, "medium");
    const TrackSegmentData door = location->SelectHardTrackFromPool(TrackLayers::Ground, kType, Start);
    EXPECT_EQ(door.TrackSegment.Key, "door");
    EXPECT_EQ(door.Sublocation, 0);
    EXPECT_EQ(location->SelectBlankTrackFromSublocationPool(0, kType).TrackSegment.Key, "blank");

    _session.Allow("segment for the Air layer");
    EXPECT_FALSE(location->SelectEasyTrackFromPool(TrackLayers::Air, kType, Normal).TrackSegment);
}

TEST_F(TrackTest, TheGroundStaysUnbrokenThroughRebasesAndTwoContinuesInARow) {
    StartRun();
    // The comma operator checks the ground on each call and then yields false, so the run lasts
    // the full 15 seconds.
    PlayUntil([this] { return ExpectUnbrokenGround(), false; }, 15);
    for (int i = 0; i < 2; ++i) {
        const float distance = Track().Distance();
        CrashAndContinue();
        ExpectUnbrokenGround();
        EXPECT_GT(Track().Distance(), distance);
        EXPECT_EQ(_engine->CurrentState(), State::Running);
    }
    // The track's node stays near the origin because it is rebased, whereas Distance goes on
    // growing.
    EXPECT_LT(std::abs(Track().GetNode().Position().z), 100);
}

TEST_F(TrackTest, ClearingTheTrackSparesOnlyTheNewestTile) {
    StartRun();
    PlayUntil([] { return false; }, 12);
    // A reference to the live list. No frame passes between the counts and the checks below, so an
    // index means the same tile in both.
    const auto& ground = Track().Tiles(TrackLayers::Ground);
    ASSERT_GT(ground.size(), 2u);
    int older = 0;
    for (size_t i = 0; i + 1 < ground.size(); ++i) older += LiveObstacles(*ground[i]);
    const int newest = LiveObstacles(*ground.back());
    // With nothing to clear, the checks after ClearTrack would pass without proving anything.
    ASSERT_GT(older, 0);

    Track().ClearTrack();
    for (size_t i = 0; i + 1 < ground.size(); ++i) EXPECT_EQ(LiveObstacles(*ground[i]), 0) << "tile " << i;
    EXPECT_EQ(LiveObstacles(*ground.back()), newest);
}

// A tile far ahead gets its stars a few a frame; a clear that comes meanwhile takes those still to come that it would
// have taken had they all come at once.
TEST_F(TrackTest, StarsStillToComeAreTakenByAClearOfTheirTile) {
    StartRun();
    const Ref<TrackSegment> tile = Track().Tiles(TrackLayers::Ground).back()->Segment;
    ASSERT_TRUE(tile);
    StarPath path;
    for (int z = 0; z <= 30; z += 3) path.Path.push_back({0, kTestStarHeight, static_cast<float>(z)});
    tile->StarPaths = {path};

    struct Case {
        bool whole;
        std::vector<float> left;
    };
    // The path has 11 points from 0 to 30 but yields ten stars, as none stands at 0. In the second
    // case a distance of 9 at height 7 reaches sqrt(81 - 49), about 5.7, to either side of 19.5,
    // which is from 13.8 to 25.2. That takes 15 to 24 and leaves 12 and 27.
    for (const Case& each : {Case{true, {}}, Case{false, {3, 6, 9, 12, 27, 30}}}) {
        tile->PlacePickupsOnTrack(Track().TrackCollection->BasicPickup, /*animateIn=*/false, 0);
        // Stops at the first frame with stars, so that the clear falls while others are still to
        // come.
        for (int frame = 0; frame < 30 && TestStars(*tile).empty(); ++frame) _session.Step();
        ASSERT_FALSE(TestStars(*tile).empty());
        ASSERT_LT(TestStars(*tile).size(), 10u) << "all came at once";
        if (each.whole) {
            tile->ClearObstacles();
        } else {
            // At the stars' height, that reaches the stars from 15 to 24 along.
            tile->ClearObstacles(/*point=*/19.5f, /*distance=*/9);
        }
        // Time for the remaining stars to arrive, if the clear has wrongly let them through.
        _session.Wait(0.5f);
        EXPECT_EQ(TestStars(*tile), each.left) << each.whole;
        tile->ClearObstacles();
    }
}

TEST_F(TrackTest, ATileThatCannotBeMadeIsReplacedByAPlainOne) {
    StartRun();
    _session.Allow("NoSuchTile");
    LocationData& location = *Track().CurrentLocation();
    // Changed in place on the current location, so the running track draws the missing tile from
    // now on.
    location.DefaultPool.EasySegments = {Pool({Segment("NoSuchTile")})};
    PlayUntil([] { return false; }, 18);
    EXPECT_EQ(Track().Tiles(TrackLayers::Ground).rbegin()[1]->Segment->GetNode().Name(), "Plain Tile");
    // The replacement must also fill the missing tile's length, or a gap would show here.
    ExpectUnbrokenGround();
}

}  // namespace
