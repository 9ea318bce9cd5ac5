#pragma once

#include <string>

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
    Count,
};

ShaderSource SourceOf(ProgramKind kind);

}  // namespace platform
