#pragma once

#include "bake/core/Sources.h"

namespace bake {

/// Draws a contact sheet of models, pictures and drawings (keys with commas between), a lone model from four sides.
/// Returns the models' sizes and triangle counts, a line each.
std::string WritePreview(const Sources& sources, std::string keys, const Path& file);

}  // namespace bake
