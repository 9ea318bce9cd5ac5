#pragma once

#include <map>

#include "bake/core/Value.h"
#include "bake/model/Mesh.h"

// Reads the values that a model's parts are made of.
namespace bake {

/// Colours by name, beside the game's own.
using Palette = std::map<std::string, glm::vec4>;

/// One number or three.
glm::vec3 ReadVec3(const Value& value, glm::vec3 fallback = glm::vec3(0));
/// One number or two.
glm::vec2 ReadVec2(const Value& value, glm::vec2 fallback = glm::vec2(0));
/// "#RRGGBB", "#RRGGBBAA" or a name.
glm::vec4 ReadColor(const Value& value, const Palette& palette);
/// The part's shape, white and not yet placed; empty if it has none.
Mesh ReadShape(const Value& part, int detail);

}  // namespace bake
