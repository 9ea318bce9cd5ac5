#pragma once

#include "platform/render/Bitmap.h"

namespace platform {

/// Turns a one-channel picture of a shape into a field of half its size, whose values fall from 1 to 0 between `reach`
/// of its own pixels inside the shape's edge and as many outside.
Bitmap MakeDistanceField(const Bitmap& coverage, float reach);

}  // namespace platform
