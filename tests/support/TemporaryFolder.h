#pragma once

#include <cstdlib>

#include "platform/core/Files.h"

/// A new, empty folder that is deleted with all in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "dovorave-test-XXXXXX";
        Location = mkdtemp(name.data());
    }
    ~TemporaryFolder() { platform::Files::Remove(Location); }
    TemporaryFolder(const TemporaryFolder&) = delete;

    platform::Path operator/(const platform::Path& below) const { return Location / below; }

    platform::Path Location;
};
