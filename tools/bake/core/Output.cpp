/*
 * Stores a job's files in one folder and describes them in a JSON manifest kept in memory.
 * AddAsset goes through AddFile and AddEntry; WriteManifest comes last, since later additions
 * would not reach the written manifest.
 */
#include "bake/core/Output.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake {

Output::Output(Path folder, std::string bundle)
    : _folder(std::move(folder)), _bundle(std::move(bundle)), _manifest(std::make_unique<Json>()) {
    (*_manifest)["files"] = Json::array();
    (*_manifest)["assets"] = Json::array();
}

Output::~Output() = default;

Json& Output::AddAsset(const std::string& kind, const std::string& key, const std::string& extension,
                       std::string_view bytes) {
    std::string name = key;
    std::ranges::replace(name, '/', '.');
    // With bundle winter, kind sprite, key ui/star and extension png this gives
    // packs/winter/sprite/ui.star.png.
    const std::string file = (_bundle.empty() ? "" : "packs/" + _bundle + "/") + kind + "/" + name + "." + extension;
    AddFile(file, bytes);
    return AddEntry(kind, key, file);
}

Json& Output::AddEntry(const std::string& kind, const std::string& key, const std::string& file) {
    Json entry = {{"key", key}, {"kind", kind}, {"file", file}};
    if (!_bundle.empty()) {
        entry["bundle"] = _bundle;
        entry["labels"] = Json::array({_bundle});
    }
    // The reference points into the growing array, so use it before adding another entry.
    return (*_manifest)["assets"].emplace_back(std::move(entry));
}

void Output::AddFile(const std::string& file, std::string_view bytes) {
    // Files are kept under their number, so that a cached job is one flat folder.
    Json& files = (*_manifest)["files"];
    // The count before the push is the file's index in the list: the first is stored as 0.
    WriteFile(_folder / std::to_string(files.size()), bytes);
    files.push_back(file);
}

void Output::WriteManifest() const {
    WriteFile(_folder / kManifest, _manifest->dump());
}

}  // namespace bake
