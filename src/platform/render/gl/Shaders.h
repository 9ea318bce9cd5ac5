#pragma once

#include <string>

#include "platform/core/Math.h"

namespace platform {

/// The text of one program. All its colours come out multiplied by their alpha.
struct ShaderSource {
    std::string Vertex;
    std::string Fragment;
};

/// The programs that there are.
enum class ProgramKind {
    Toon,
    ToonTextured,
    Face,
    Shape,
    PlainShape,
    MaskShape,
    Glyph,
    Sky,
    Cover,
    /// Puts a picture of the target's own size on it pixel for pixel, opaque.
    Copy,
    /// Averages the samples of a multisampled picture, on a device that can read them.
    Resolve,
    Count,
};

/// How many samples a multisampled picture has for each pixel.
constexpr int kSamplesPerPixel = 4;

ShaderSource SourceOf(ProgramKind kind);

/// The share of the picture, from its bottom, through which the sky shows only the fog: no ray there, from the eye
/// through a point of the screen (x and y from -1 to 1, z 1) turned by `screenToRay`, rises to the sky's gradient. It
/// errs low, and is 0 where every row may show more.
float FogShareUnderSky(const glm::mat3& screenToRay);

}  // namespace platform
