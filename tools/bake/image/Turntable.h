#pragma once

#include "bake/core/Sources.h"

namespace bake {

/// The bytes of an MP4 video in which a model turns once before a backdrop, so that it loops.
std::string FilmTurntable(const Source& source, const Sources& sources);

}  // namespace bake
