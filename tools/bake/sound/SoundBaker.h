#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

// The formats that become Ogg Vorbis.
namespace bake {

void BakeTune(const Source& source, const Sources& sources, Output& output);
void BakeSoundRecipe(const Source& source, const Sources& sources, Output& output);
void BakeRecording(const Source& source, const Sources& sources, Output& output);

}  // namespace bake
