#pragma once

#include "bake/core/Problem.h"
#include "bake/sound/Wave.h"

namespace bake {

/// Plays a tune in ABC notation on General MIDI instruments. The X: line may be left out.
Wave RenderAbc(const std::string& abc, int channels, const Place& place);

}  // namespace bake
