/*
 * Reads pools of tile layouts from their text pictures and refuses those that break the rules of
 * play. Read splits the picture into layouts, gives each its name and placement, and then runs
 * CheckFairness on it, whose messages use that name. The checks and the building of tiles both go
 * by ObstacleOf, so a new obstacle character has to be known there as well as in kCells.
 */
#include "bake/track/TileSet.h"

#include <algorithm>
#include <sstream>

#include "bake/core/Host.h"
#include "bake/core/Sources.h"

namespace bake {
namespace {

constexpr std::string_view kCells = ".*HhBbWRr=#PVO<>^v!F";
/// Rows between one forced move and the next, also from one tile to the following.
constexpr int kLeastGap = 4;
constexpr int kFirstObstacleRow = 2;
// This is row 8, so rows 0, 1 and 9 stay clear. An obstacle in row 8 and one in row 2 of the next
// tile are then 4 rows apart, which is kLeastGap.
constexpr int kLastObstacleRow = kRows + kFirstObstacleRow - kLeastGap;

bool IsRaised(char cell) {
    return ObstacleOf(cell) == "ramp" || ObstacleOf(cell) == "platform";
}

/// An obstacle that only lengthens the one before it asks nothing new of the runner.
bool StartsObstacle(const Layout& layout, int row, int lane) {
    // Above row 0 At gives '.', so whatever stands in a layout's first row counts as a start.
    const char cell = layout.At(row, lane), before = layout.At(row - 1, lane);
    if (ObstacleOf(cell).empty()) return false;
    return !(cell == 'W' && before == 'W') && !(ObstacleOf(cell) == "platform" && IsRaised(before));
}

void CheckFairness(const TileSet& set, const Layout& layout, const Value& picture) {
    const auto fail = [&](int row, const std::string& why) {
        picture.Fail(layout.name + ", row " + std::to_string(row) + ": " + why);
    };
    // Far enough back that the first obstacle is never too soon: in row 2 the distance is 12.
    int lastMove = -kRows;
    for (int row = 0; row < kRows; ++row) {
        bool starts = false, passable = false;
        for (int lane = 0; lane < kLanes; ++lane) {
            const std::string obstacle = ObstacleOf(layout.At(row, lane));
            if (!obstacle.empty() && (row < kFirstObstacleRow || row > kLastObstacleRow)) fail(row, "must stay clear");
            if (obstacle == "bar" && set.type == "Vehicle") fail(row, "a vehicle cannot slide");
            if (!obstacle.empty() && obstacle != "wall" && set.layer == "Air") fail(row, "only walls fly");
            const bool begins = StartsObstacle(layout, row, lane);
            starts |= begins;
            // A wall closes its lane, and so does a platform with no ramp or platform before it,
            // as there is no way up. Hurdles, bars and ramps leave the lane open.
            passable |= obstacle != "wall" && !(obstacle == "platform" && begins);
        }
        if (!passable) fail(row, "there is no way through");
        // Starts in rows 2 and 6 pass, in rows 2 and 5 they fail. Several lanes that start in the
        // same row count as one move.
        if (starts && row - lastMove < kLeastGap) fail(row, "too soon after the last obstacle");
        if (starts) lastMove = row;
    }
    if (set.type == "VehicleSpawner" && !layout.Has('V')) picture.Fail(layout.name + " needs a vehicle (V)");
    if (set.type == "LocationSpawner" && !layout.Has('O')) picture.Fail(layout.name + " needs a portal (O)");
}

// Each line holds one row of every tile, with the tiles apart as words. The farthest row is
// written first.
std::vector<Layout> ReadPicture(const Value& picture) {
    std::vector<Layout> layouts;
    std::istringstream lines(picture.Text());
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> words = SplitWords(line);
        // The first line with words sets the number of tiles. Lines without words before it are
        // skipped, but one after it fails on the count.
        if (layouts.empty()) layouts.resize(words.size());
        if (words.size() != layouts.size()) picture.Fail("'" + line + "' has another number of tiles than the first line");
        for (size_t i = 0; i < words.size(); ++i) {
            if (words[i].size() != kLanes || words[i].find_first_not_of(kCells) != std::string::npos) {
                picture.Fail("'" + words[i] + "' is not three of " + std::string(kCells));
            }
            // Inserting at the front turns the picture over, so that its last line becomes row 0,
            // the nearest.
            layouts[i].rows.insert(layouts[i].rows.begin(), words[i]);
        }
    }
    // Looking at the first layout is enough, because each line adds one row to every layout.
    if (layouts.empty() || layouts[0].rows.size() != kRows) picture.Fail("a tile has ten rows");
    return layouts;
}

// The first of the words is also the default: a document without a layer gets "Ground".
std::string OneOf(const Value& value, const std::string& words) {
    if (value && !HasWord(words, value.Text())) value.Fail("expected one of: " + words);
    return value.TextOr(words.substr(0, words.find(' ')));
}

}  // namespace

bool Layout::Has(char cell) const {
    return std::ranges::any_of(rows, [&](const std::string& row) { return row.find(cell) != std::string::npos; });
}

TileSet TileSet::Read(const Source& source) {
    const Value document = Value::Parse(source);
    document.AllowOnly("key layer type placements picture");
    TileSet set{OneOf(document["layer"], "Ground Air Boss"),
                OneOf(document["type"], "Character Vehicle VehicleSpawner LocationSpawner"),
                ReadPicture(document.Required("picture"))};
    const std::vector<Value>& placements = document["placements"].Items();
    for (size_t i = 0; i < set.layouts.size(); ++i) {
        Layout& layout = set.layouts[i];
        layout.name = source.key + std::to_string(i + 1);
        // The list of placements may be shorter than the picture; the tiles left over are
        // "Normal".
        layout.placement = OneOf(i < placements.size() ? placements[i] : Value(), "Normal Start End");
        CheckFairness(set, layout, document["picture"]);
    }
    return set;
}

TileSet TileSet::Named(const Value& key, const Sources& sources) {
    const Source* source = sources.Find("tile.yaml", key.Text());
    // The pointer is followed right after this, so Fail must not return.
    if (!source) key.Fail("unknown tiles '" + key.Text() + "'");
    return Read(*source);
}

bool TileSet::HasPlacement(const std::string& placement) const {
    return std::ranges::any_of(layouts, [&](const Layout& layout) { return layout.placement == placement; });
}

// Case makes no difference here, so 'h' and 'H' are both hurdles; it is StarsOf that tells them
// apart.
std::string ObstacleOf(char cell) {
    switch (std::toupper(cell)) {
        case 'H': return "hurdle";
        case 'B': return "bar";
        case 'W': return "wall";
        case 'R': return "ramp";
        case '=':
        case '#': return "platform";
        default: return "";
    }
}

}  // namespace bake
