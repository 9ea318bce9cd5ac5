/*
 * Works out where the user's pictures and downloads belong. A pictures folder given in the options
 * wins over the desktop's configuration, which in turn wins over the usual name under the home
 * folder.
 */
#include "platform/device/UserFolders.h"

#include <sstream>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer, so an unset variable becomes empty
    // text.
    return value ? value : "";
}

/// Looks in the desktop's "user-dirs.dirs", whose lines read XDG_PICTURES_DIR="$HOME/Pictures".
Path UserFolder(const std::string& variable, const char* usualName) {
    const std::string home = Environment("HOME");
    // A run without a user at the screen, or without a home, stays inside the data folder.
    if (!Runtime::Options().Interactive || home.empty()) return Files::DataFolder() / usualName;

    const std::string configHome = Environment("XDG_CONFIG_HOME");
    const Path config = configHome.empty() ? Path(home) / ".config" : Path(configHome);
    std::istringstream lines(Files::Read(config / "user-dirs.dirs").value_or(""));
    const std::string start = variable + "=\"";
    constexpr std::string_view kHome = "$HOME";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(start)) continue;
        // For XDG_PICTURES_DIR the start is 18 characters long, and what follows up to the closing
        // quote is $HOME/Pictures. With a home of /home/me that gives /home/me/Pictures.
        const std::string folder = line.substr(start.size(), line.find('"', start.size()) - start.size());
        if (folder.starts_with(kHome)) return home + folder.substr(kHome.size());
        // A relative folder is passed over, and the search goes on with the next line.
        if (folder.starts_with('/')) return folder;
    }
    return Path(home) / usualName;
}

}  // namespace

Path UserFolders::Pictures() {
    const Path& given = Runtime::Options().PicturesFolder;
    return given.empty() ? UserFolder("XDG_PICTURES_DIR", "Pictures") : given;
}

Path UserFolders::Downloads() {
    return UserFolder("XDG_DOWNLOAD_DIR", "Downloads");
}

}  // namespace platform
