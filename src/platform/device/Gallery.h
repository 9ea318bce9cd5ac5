#pragma once

#include <optional>

#include "platform/core/Files.h"

namespace platform {

/// The photo gallery: a folder named after the game in the user's pictures folder.
class Gallery {
public:
    static Path Folder();
    /// Stores an encoded picture or video under a new, dated name. `extension` includes its dot.
    static bool Save(std::string_view bytes, std::string_view extension = ".png");
};

}  // namespace platform
