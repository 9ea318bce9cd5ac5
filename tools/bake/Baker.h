#pragma once

#include "bake/core/Sources.h"

namespace bake {

/// Brings the output folder up to date with the sources and returns how many jobs the cache could not serve. Several
/// bakes may share one cache folder at the same time. What fails is left out, and added to the problems.
int BakeContent(const Sources& sources, const Path& outFolder, const Path& cacheFolder, Problems& problems);

}  // namespace bake
