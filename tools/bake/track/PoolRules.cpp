/*
 * Checks a location's pools and lessons before they are baked, and reports a breach at the value
 * that causes it. Pools are held against tables of needs, one for the default pool and one for
 * sub-locations, each need being met by a single tile set that has the layer, type and placement
 * together. Lessons are instead walked row by row, following the prompts as an obedient runner
 * would.
 */
#include "bake/track/PoolRules.h"

#include <algorithm>

#include "bake/track/TileSet.h"

namespace bake {
namespace {

/// With fewer, the run's set-up hands out all of a lesson's tiles at once and the later ones get no prompts.
constexpr size_t kLeastTutorialTiles = 4;

struct Need {
    std::string list, layer, type, placement;
};

// A vehicle's End tile is needed here, while a runner's Start and End tiles are refused by
// CheckPools.
const std::vector<Need> kDefaultNeeds = {
    {"BlankSegments", "Ground", "Character", "Normal"},
    {"BlankSegments", "Ground", "Vehicle", "Normal"},
    {"BlankSegments", "Air", "Character", "Normal"},
    {"BlankSegments", "Air", "Vehicle", "Normal"},
    {"BlankSegments", "Boss", "Character", "Normal"},
    {"EasySegments", "Ground", "Character", "Normal"},
    {"EasySegments", "Ground", "Vehicle", "Normal"},
    {"EasySegments", "Ground", "Vehicle", "End"},
    {"EasySegments", "Air", "Character", "Normal"},
    {"EasySegments", "Air", "Vehicle", "Normal"},
    {"EasySegments", "Boss", "Character", "Normal"},
    {"SpecialSegments", "Ground", "VehicleSpawner", "Normal"},
    {"SpecialSegments", "Ground", "LocationSpawner", "Normal"},
};

const std::vector<Need> kSubLocationNeeds = {
    {"BlankSegments", "Ground", "Character", "Normal"}, {"EasySegments", "Ground", "Character", "Start"},
    {"EasySegments", "Ground", "Character", "Normal"},  {"EasySegments", "Ground", "Character", "End"},
    {"MediumSegments", "Ground", "Character", "Normal"}, {"HardSegments", "Ground", "Character", "Normal"},
};

/// All the sets of one layer and type in a list become one pool.
bool Meets(const Value& pools, const Need& need, const Sources& sources) {
    // An empty list meets no need, since any_of is false when there is nothing to test.
    return std::ranges::any_of(pools[need.list].Items(), [&](const Value& key) {
        const TileSet set = TileSet::Named(key, sources);
        return set.layer == need.layer && set.type == need.type && set.HasPlacement(need.placement);
    });
}

void Require(const Value& pools, const std::vector<Need>& needs, const Sources& sources) {
    for (const Need& need : needs) {
        if (Meets(pools, need, sources)) continue;
        pools.Fail(need.list + " lacks a " + need.placement + " tile of layer " + need.layer + " and type " + need.type);
    }
}

void CheckLesson(const Value& key, const Sources& sources) {
    const std::vector<Layout> layouts = TileSet::Named(key, sources).layouts;
    if (layouts.size() < kLeastTutorialTiles) key.Fail("a lesson needs four tiles or more");
    if (!layouts.back().Has('F')) key.Fail("a lesson's last tile needs the finish (F)");

    // The lane and the power-up carry over from tile to tile, so the order of the layouts matters.
    int lane = 1;
    bool charged = false;
    for (const Layout& layout : layouts) {
        for (const std::string& row : layout.rows) {
            const auto has = [&](char cell) { return row.find(cell) != std::string::npos; };
            // The tests count as 0 or 1, so '>' adds a lane, '<' takes one away and both together
            // cancel out. A '<' in lane 0 changes nothing. The move comes first, so the cells
            // below are looked up in the lane that the prompt leads to.
            lane = std::clamp(lane + has('>') - has('<'), 0, kLanes - 1);
            // Only a 'P' in the runner's own lane counts, and it lasts for the rest of the lesson.
            // One in the same row as '!' is early enough.
            charged |= row[lane] == 'P';
            if (row[lane] == 'W') key.Fail(layout.name + ": the prompts lead into a wall");
            if (has('!') && !charged) key.Fail(layout.name + ": no power-up lies in the runner's way before its prompt");
        }
    }
}

}  // namespace

void CheckPools(const Value& location, const Sources& sources) {
    const Value& pools = location.Required("DefaultPool");
    Require(pools, kDefaultNeeds, sources);
    for (const char* list : {"EasySegments", "MediumSegments", "HardSegments"}) {
        for (const char* placement : {"Start", "End"}) {
            // The sense is reversed here: a tile set that meets the description is the mistake.
            if (!Meets(pools, {list, "Ground", "Character", placement}, sources)) continue;
            pools[list].Fail("only a sub-location may have Start and End tiles for a runner");
        }
    }
    // Each sub-location has to meet all the needs by itself; the default pool does not fill its
    // gaps.
    for (const Value& subLocation : location["SubLocationsPool"].Items()) Require(subLocation, kSubLocationNeeds, sources);
    for (const Value& lesson : location["TutorialSegments"].Items()) CheckLesson(lesson, sources);
}

}  // namespace bake
