#pragma once

#include "bake/core/Value.h"

// What a location's pools must hold, or its track would stall.

namespace bake {

class Sources;

/// `location` is the record as a kit gives it, with the names of tile sets in place of pools.
void CheckPools(const Value& location, const Sources& sources);

}  // namespace bake
