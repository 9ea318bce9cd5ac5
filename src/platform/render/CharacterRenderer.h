#pragma once

#include "platform/render/MeshRenderer.h"

namespace platform {

/// Draws a jointed figure as one: the meshes below it that have no material wear its material, tint and sorting order,
/// and hide when it is disabled. One below another, such as a face, also hides with the outer one or when that is
/// locked.
class CharacterRenderer final : public MeshRenderer {
    PLATFORM_COMPONENT(CharacterRenderer, MeshRenderer, ())
};

}  // namespace platform
