#pragma once

#include "bake/core/Sources.h"
#include "bake/image/Pixels.h"

namespace bake {

/// Makes a drawing of its own out of each <symbol> of a sheet that has a viewBox.
std::vector<Source> SplitSymbols(const Source& sheet);
/// An attribute of the drawing's root element; empty if it has none.
std::string RootAttribute(const Source& drawing, const std::string& name);
/// How many pixels one unit of the drawing gets.
float ScaleOf(const Source& drawing);
bool ShowsPictures(const Source& drawing);
/// Whether the drawing only adds to a `base.svg` file.
bool HasBase(const Source& drawing);
Pixels RenderSvg(const Source& drawing, const Sources& sources);

}  // namespace bake
