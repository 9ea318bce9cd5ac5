#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

// The formats that become PNG. Sprites come out loose, to be gathered into atlases afterwards.
namespace bake {

void BakeSprite(const Source& source, const Sources& sources, Output& output);
void BakePicture(const Source& source, const Sources& sources, Output& output);
void BakeTexture(const Source& source, const Sources& sources, Output& output);
void BakeStreamedFile(const Source& source, const Sources& sources, Output& output);

}  // namespace bake
