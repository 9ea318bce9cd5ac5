/*
 * Turns a checked layout into the JSON template of a tile. MakeTile walks the cells row by row and
 * sends each to the helpers for obstacles, prompts and pickups, while StarPaths goes over the same
 * cells lane by lane. Positions come from CenterOf, with x across the lanes, y up and z ahead from
 * the near edge of the tile. Obstacle shapes come from kBoxes, which SetbackOf also reads, so
 * collider and setback agree.
 */
#include "bake/track/TileTemplate.h"

#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>

namespace bake {
namespace {

constexpr float kObstacleWidth = 2.4f;
constexpr float kPlatformHeight = 3;
constexpr float kFlightHeight = 9;
constexpr float kStarHeight = 0.9f;
constexpr float kPowerupHeight = 0.5f;
/// The stars over a hurdle follow a jump: (ahead, height).
constexpr glm::vec2 kJumpArc[] = {{-2.6f, 2.3f}, {0, 3.1f}, {2.6f, 2.3f}};

// Heights are above the node, depth runs along the track, and setback is how far the box's centre
// lies nearer the runner than the node.
struct Box {
    float bottom, top, depth, setback;
};

// A hurdle's box reaches from 0.8 before its node to the node itself, so the node is still ahead
// when the runner meets it. The ramp's negative setback moves its box the other way, from -0.5 to
// 1.5, where it ends with its cell and meets the platform behind. A kind missing here makes `at`
// throw.
const std::map<std::string, Box> kBoxes = {
    {"hurdle", {0, 1.35f, 0.8f, 0.4f}},
    {"bar", {1.5f, 3.9f, 0.8f, 0.4f}},
    {"wall", {0, 4, 2.8f, 0}},
    {"ramp", {0, kPlatformHeight, 2, -0.5f}},
    {"platform", {0, kPlatformHeight, kCellSize, 0}},
    {"balloon", {kFlightHeight - 0.5f, kFlightHeight + 3, 2, 0}},
};

// Case matters in this table: 'v' is a prompt, while 'V' is a vehicle pickup.
const std::map<char, Json> kPrompts = {
    {'<', {{"RequiredDirection", "Left"}}}, {'>', {{"RequiredDirection", "Right"}}},
    {'^', {{"RequiredDirection", "Up"}}},   {'v', {{"RequiredDirection", "Down"}}},
    {'!', {{"UsePowerup", true}}},          {'F', {{"FinishTutorial", true}}},
};

Json ToJson(glm::vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

// Lane 1 is the middle, at x = 0. Row 2 in lane 2 gives x = 3 and z = 7.5.
glm::vec3 CenterOf(int row, int lane, float height = 0) {
    return {(lane - 1) * kCellSize, height, (row + 0.5f) * kCellSize};
}

Json BoxCollider(glm::vec3 center, glm::vec3 size) {
    return {{"Center", ToJson(center)}, {"Size", ToJson(size)}};
}

Json MakeObstacle(const std::string& kind, glm::vec3 at, const ObstacleDresser& dress) {
    const Box& box = kBoxes.at(kind);
    // The dresser's node comes first, so the fields set below win over its own of the same name.
    Json node = dress(kind);
    node["name"] = kind;
    node["tag"] = kind == "ramp" ? "Ramp" : "Obstacle";
    node["position"] = ToJson(at);
    node["BoxCollider"] =
        BoxCollider({0, (box.bottom + box.top) / 2, -box.setback}, {kObstacleWidth, box.top - box.bottom, box.depth});
    if (kind == "ramp") node["Ramp"] = {{"RampExitHeight", kPlatformHeight}};
    return node;
}

Json MakePrompt(const Json& fields, int row) {
    // The trigger is 15 wide and reaches from 4.5 below the ground to 22.5 above it, so it spans
    // all lanes both on the ground and in flight, whichever lane the prompt was drawn in.
    Json collider = BoxCollider({0, kFlightHeight, 0}, {5 * kCellSize, 3 * kFlightHeight, kCellSize});
    collider["IsTrigger"] = true;
    return {{"name", "Prompt"},        {"layer", "TrackTrigger"}, {"position", ToJson(CenterOf(row, 1))},
            {"BoxCollider", collider}, {"TrackTutorialEventTrigger", fields}};
}

std::vector<glm::vec3> StarsOf(char cell, glm::vec3 floor) {
    const auto above = [&](float height, float ahead = 0) { return floor + glm::vec3(0, height, ahead); };
    // A floor above 0 means flight, where the stars hang at the flight height itself.
    if (cell == '*' || cell == 'b') return {above(floor.y > 0 ? 0 : kStarHeight)};
    if (cell == 'r') return {above(kPlatformHeight)};
    if (cell == '#') return {above(kPlatformHeight + kStarHeight)};
    std::vector<glm::vec3> arc;
    if (cell == 'h') {
        // The points hold (ahead, height), but `above` takes the height first.
        for (const glm::vec2& point : kJumpArc) arc.push_back(above(point.y, point.x));
    }
    return arc;
}

/// One path for each unbroken run of stars in a lane.
Json StarPaths(const Layout& layout, float floorHeight) {
    // An empty cell ends a path, and so does the end of a lane: stars in rows 2, 3 and 5 of one
    // lane make two paths.
    Json paths = Json::array();
    for (int lane = 0; lane < kLanes; ++lane) {
        bool running = false;
        for (int row = 0; row < kRows; ++row) {
            const std::vector<glm::vec3> stars = StarsOf(layout.At(row, lane), CenterOf(row, lane, floorHeight));
            if (!running && !stars.empty()) paths.push_back({{"Path", Json::array({ToJson(stars.front())})}});
            running = !stars.empty();
            for (const glm::vec3& star : stars) paths.back()["Path"].push_back(ToJson(star));
        }
    }
    return paths;
}

/// The first row is always clear, and far from any forced move.
Json GeneratedPowerupPositions() {
    Json positions = Json::array();
    for (int lane = 0; lane < kLanes; ++lane) positions.push_back(ToJson(CenterOf(0, lane, kPowerupHeight)));
    return positions;
}

}  // namespace

float SetbackOf(const std::string& obstacle) {
    // Only a centre before the node counts: a hurdle gives 0.4, a ramp 0 instead of -0.5.
    return std::max(kBoxes.at(obstacle).setback, 0.0f);
}

Json MakeTile(const TileSet& set, const Layout& layout, const ObstacleDresser& dress) {
    const bool inAir = set.layer == "Air";
    // The length is counted in rows, 10, and not in units, 30.
    Json segment = {{"SegmentLength", kRows}, {"StarPaths", StarPaths(layout, inAir ? kFlightHeight : 0)}};
    if (!inAir) segment["GeneratedPowerupPositions"] = GeneratedPowerupPositions();

    Json children = Json::array(), obstacles = Json::array();
    if (set.layer == "Ground") {
        // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the obstacles
        // stand.
        children.push_back({{"name", "Floor"},
                            {"BoxCollider", BoxCollider({0, -0.5f, kTileLength / 2}, {4 * kCellSize, 1, kTileLength})}});
    }
    for (int row = 0; row < kRows; ++row) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const char cell = layout.At(row, lane);
            const glm::vec3 at = CenterOf(row, lane);
            const std::string obstacle = ObstacleOf(cell);
            // CheckFairness lets only walls into the air, so a balloon always takes the place of a
            // wall.
            if (!obstacle.empty()) obstacles.push_back(MakeObstacle(inAir ? "balloon" : obstacle, at, dress));
            if (kPrompts.contains(cell)) children.push_back(MakePrompt(kPrompts.at(cell), row));
            // The list comes into being with its first entry; a tile without a 'P' has no such
            // field.
            if (cell == 'P') segment["PowerupPositions"].push_back(ToJson(CenterOf(row, lane, kPowerupHeight)));
            if (cell == 'V' || cell == 'O') {
                const char* pickup = cell == 'V' ? "VehiclePickup" : "LocationPickup";
                children.push_back({{"name", pickup}, {"template", pickup}, {"position", ToJson(at)}});
            }
        }
    }
    children.push_back({{"name", "Obstacles"}, {"children", obstacles}});
    return {{"name", layout.name}, {"TrackSegment", segment}, {"children", children}};
}

}  // namespace bake
