/*
 * Tells whether a save file has content worth parsing, and renames unusable files out of the way.
 */
#include "services/save/SaveFile.h"

bool SaveFile::HoldsData(const Path& path) {
    if (!Files::Exists(path)) return false;
    const std::optional<std::string> text = Files::Read(path);
    // A failed read gives no text, which equals neither string, so such a file counts as holding
    // data.
    return text != "" && text != "null";
}

void SaveFile::SetAside(const Path& path) {
    Path aside = path.string() + ".broken";
    // Earlier copies are kept: the names run .broken, .broken2, .broken3.
    for (int copy = 2; Files::Exists(aside); ++copy) aside = fmt::format("{}.broken{}", path.string(), copy);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return Log::Error("Cannot set {} aside: {}", path.string(), error.message());
    Log::Warning("Cannot use {}; it is kept as {}", path.string(), aside.filename().string());
}
