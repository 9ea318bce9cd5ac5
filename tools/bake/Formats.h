#pragma once

#include <string_view>

#include "bake/core/Output.h"
#include "bake/core/Sources.h"

namespace bake {

/// How one kind of authored file is baked.
struct Format {
    std::string_view name;
    /// Raised whenever the same source would bake differently, so that cached results are dropped.
    int version;
    /// Whether the result depends on the models, pictures, textures and kits that the source names.
    bool hasMentions;
    void (*bake)(const Source& source, const Sources& sources, Output& output);
};

/// Nothing for a file of no known format.
const Format* FindFormat(std::string_view name);

}  // namespace bake
