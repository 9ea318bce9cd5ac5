#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

namespace bake {

/// Dresses the tiles that a kit names, and makes its scenery, its obstacles and its location's record.
void BakeKit(const Source& source, const Sources& sources, Output& output);

/// Tiles become assets only through a kit; on their own they are just checked.
void BakeTileSet(const Source& source, const Sources& sources, Output& output);

}  // namespace bake
