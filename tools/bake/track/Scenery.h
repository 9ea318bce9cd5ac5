#pragma once

#include "bake/model/ModelBuilder.h"

namespace bake {

/// One tile's length of a kit's scenery as a single mesh: its fixed parts, and its rows of models drawn by `seed`.
Mesh BuildScenery(const Value& scenery, const Palette& palette, uint64_t seed, ModelBuilder& builder);

}  // namespace bake
