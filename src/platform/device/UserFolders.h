#pragma once

#include "platform/core/Files.h"

namespace platform {

/// The user's own folders. A runtime that is not interactive keeps them inside its data folder.
class UserFolders {
public:
    static Path Pictures();
    static Path Downloads();
};

}  // namespace platform
