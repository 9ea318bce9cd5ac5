#pragma once

#include <string>
#include <vector>

#include "bake/core/Value.h"

namespace bake {

class Sources;

inline constexpr int kLanes = 3;
inline constexpr int kRows = 10;
inline constexpr float kCellSize = 3;
inline constexpr float kTileLength = kRows * kCellSize;

/// What stands on one tile, a character a cell.
struct Layout {
    std::string name;
    std::string placement;
    /// Nearest first, each from left to right.
    std::vector<std::string> rows;

    char At(int row, int lane) const { return row >= 0 && row < kRows ? rows[row][lane] : '.'; }
    bool Has(char cell) const;
};

/// The layouts of one pool, drawn side by side in one picture.
struct TileSet {
    std::string layer;
    std::string type;
    std::vector<Layout> layouts;

    /// Fails on a layout that cannot be read, or cannot fairly be run through.
    static TileSet Read(const Source& source);
    static TileSet Named(const Value& key, const Sources& sources);

    bool HasPlacement(const std::string& placement) const;
};

/// "hurdle", "bar", "wall", "ramp" or "platform"; empty for a cell with no obstacle.
std::string ObstacleOf(char cell);

}  // namespace bake
