#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bake/core/Host.h"
#include "bake/core/Value.h"

namespace bake {

/// Takes the files and catalogue entries that one job makes, in a folder that then goes into the cache.
class Output {
public:
    static constexpr const char* kManifest = "manifest.json";

    Output(Path folder, std::string bundle);
    ~Output();

    /// Writes a file and returns its catalogue entry, to which further members may be added.
    Json& AddAsset(const std::string& kind, const std::string& key, const std::string& extension,
                   std::string_view bytes);
    /// A catalogue entry for a file that another entry brings.
    Json& AddEntry(const std::string& kind, const std::string& key, const std::string& file);
    /// A file that the game finds by its path.
    void AddFile(const std::string& file, std::string_view bytes);
    void WriteManifest() const;

private:
    Path _folder;
    std::string _bundle;
    std::unique_ptr<Json> _manifest;
};

}  // namespace bake
