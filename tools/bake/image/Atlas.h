#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

namespace bake {

/// The sprites of a folder share an atlas; a very large one gets its own.
std::string AtlasNameOf(const Source& source, const Json& looseSprite);
/// Packs loose sprites (their PNG files and catalogue entries) onto as many pages as they need, in both resolutions.
void BakeAtlas(const std::string& name, const std::vector<Path>& images, const Json& looseSprites, Output& output);

}  // namespace bake
