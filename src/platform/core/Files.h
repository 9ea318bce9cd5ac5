#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Path = std::filesystem::path;

/// Whole files, and the folders that the game knows. Nothing here throws.
class Files {
public:
    /// Where saves go: `$XDG_DATA_HOME/dovorave`.
    static const Path& DataFolder();
    /// The baked content, beside the program or in its installation.
    static const Path& ContentFolder();
    /// The files that are shipped as they are.
    static Path StreamingFolder() { return ContentFolder() / "streaming"; }
    static Path ProgramFolder();

    static bool Exists(const Path& path);
    static std::optional<std::string> Read(const Path& path);
    /// Writes a temporary file, syncs it and renames it over `path`, so that the file is always whole, old or new.
    /// Makes the folders it needs. A failure is logged.
    static bool Write(const Path& path, std::string_view bytes);
    /// The two halves of `Write`, for a caller that puts several files in place together. The first writes and syncs
    /// `TemporaryFor(path)`, leaving nothing behind when it fails; the second renames it over `path`, and when that
    /// fails keeps the temporary, which may yet be put in place.
    static bool WriteBeside(const Path& path, std::string_view bytes);
    static bool PutInPlace(const Path& path);
    static Path TemporaryFor(const Path& path) { return path.string() + ".tmp"; }
    /// Makes the renames and removals in a folder last through a power cut.
    static bool SyncFolder(const Path& folder);
    static bool CreateFolder(const Path& path);
    /// Removes a file, or a folder with all in it.
    static bool Remove(const Path& path);
};

}  // namespace platform
