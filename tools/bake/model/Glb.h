#pragma once

#include <string>

#include "bake/model/Mesh.h"

namespace bake {

/// The mesh as a binary glTF file, mirrored into that format's right-handed space.
std::string EncodeGlb(Mesh mesh);

}  // namespace bake
