#pragma once

#include "bake/core/Sources.h"

namespace bake {

/// Loads baked content as the game would and runs every rule over it. No other runtime may be running.
void CheckContent(const Sources& sources, const Path& bakedFolder, Problems& problems);

}  // namespace bake
