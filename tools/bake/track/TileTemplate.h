#pragma once

#include <functional>

#include "bake/track/TileSet.h"

namespace bake {

/// Gives the part of an obstacle's node that says how it looks.
using ObstacleDresser = std::function<Json(const std::string& obstacle)>;

/// The template of one tile, without its scenery: floor, obstacles, pickups, prompts, and where stars may go.
Json MakeTile(const TileSet& set, const Layout& layout, const ObstacleDresser& dress);

/// How far before its node's position an obstacle is centred. Only a node that is still ahead can hit the runner.
float SetbackOf(const std::string& obstacle);

}  // namespace bake
