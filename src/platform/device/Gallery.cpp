/*
 * Writes media into the game's pictures folder, named by the local time.
 */
#include "platform/device/Gallery.h"

#include <fmt/core.h>

#include "platform/core/Calendar.h"
#include "platform/device/Device.h"
#include "platform/device/UserFolders.h"

namespace platform {

Path Gallery::Folder() {
    return UserFolders::Pictures() / Device::kProductName;
}

bool Gallery::Save(std::string_view bytes, std::string_view extension) {
    // Callers pass on a file they could not read as empty bytes, so this reports that failure too.
    if (bytes.empty()) return false;
    const std::string date = Calendar::FormatLocal(Calendar::Now(), "%Y-%m-%d_%H-%M-%S");
    Path file = Folder() / fmt::format("{}{}", date, extension);
    // A second save within the same second gets the suffix "_2", the next one "_3".
    for (int copy = 2; Files::Exists(file); ++copy) file = Folder() / fmt::format("{}_{}{}", date, copy, extension);
    return Files::Write(file, bytes);
}

}  // namespace platform
