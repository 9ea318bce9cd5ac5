#include "platform/content/Catalogue.h"

#include <future>

#include "platform/content/Assets.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

std::string TextMember(const Json& data, const char* name) {
    return data.contains(name) && data[name].is_string() ? data[name].get<std::string>() : "";
}

bool StaysInside(const Path& file) {
    return file.is_relative() && std::ranges::none_of(file, [](const Path& part) { return part == ".."; });
}

bool IsOfType(const CatalogueEntry& entry, std::string_view typeName) {
    if (typeName.empty() || entry.Type == typeName) return true;
    const TypeInfo* const type = TypeInfo::Find(entry.Type);
    return type ? type->IsA(typeName) : typeName == "Asset";
}

std::optional<Json> ReadCatalogue(const Path& file) {
    return ParseJson(Files::Read(file).value_or(""));
}

/// A catalogue file that is being read ahead of the runtime's first question.
struct Reading {
    Path File;
    std::future<std::optional<Json>> Data;
};

Reading& Ahead() {
    static Reading reading;
    return reading;
}

Path CatalogueFile() {
    return Files::ContentFolder() / "catalogue.json";
}

}  // namespace

void Catalogue::ReadSoon() {
    const Path file = CatalogueFile();
    Ahead() = {file, std::async(std::launch::async, ReadCatalogue, file)};
}

Catalogue::Catalogue() {
    const Path file = CatalogueFile();
    Reading& ahead = Ahead();
    const bool readAhead = ahead.Data.valid() && ahead.File == file;
    const std::optional<Json> data = readAhead ? ahead.Data.get() : ReadCatalogue(file);
    _valid = data && data->contains("assets");
    if (_valid) Add(*data, Files::ContentFolder());
    if (!_valid) Log::Warning("Cannot read the content catalogue {}", file.string());
}

void Catalogue::Add(const Json& catalogue, const Path& folder) {
    if (!catalogue.contains("assets")) return;
    for (const Json& data : catalogue["assets"]) {
        CatalogueEntry entry{TextMember(data, "key"), TextMember(data, "kind"), TextMember(data, "type"),
                             TextMember(data, "file"), TextMember(data, "bundle")};
        if (entry.Key.empty() || !StaysInside(entry.File)) {
            Log::Error("The catalogue's entry '{}' with the file '{}' is refused", entry.Key, entry.File);
            continue;
        }
        const AssetLoader* const loader = AssetLoader::Find(entry.Kind);
        if (entry.Type.empty() && loader) entry.Type = loader->Type;
        for (const Json& label : data.value("labels", Json())) {
            if (label.is_string() && label != entry.Key) entry.Labels.push_back(label);
        }
        entry.Folder = folder;
        entry.Data = std::make_shared<const Json>(data);
        Add(std::move(entry));
    }
}

void Catalogue::Add(CatalogueEntry entry) {
    std::vector<CatalogueEntry*>& sameKey = _byKey[entry.Key];
    const auto earlier = std::ranges::find_if(
        sameKey, [&](const CatalogueEntry* each) { return each->Key == entry.Key && each->Kind == entry.Kind; });
    CatalogueEntry* const stored = earlier != sameKey.end() ? *earlier : sameKey.emplace_back(&_entries.emplace_back());
    for (const std::string& label : stored->Labels) std::erase(_byKey[label], stored);
    *stored = std::move(entry);
    for (const std::string& label : stored->Labels) _byKey[label].push_back(stored);
}

void Catalogue::SetBundleFolder(std::string_view bundle, const Path& folder) {
    for (CatalogueEntry& entry : _entries) {
        if (entry.Bundle == bundle) entry.Folder = folder;
    }
}

std::vector<const CatalogueEntry*> Catalogue::Find(std::string_view key, std::string_view typeName) const {
    std::vector<const CatalogueEntry*> found;
    const auto listed = _byKey.find(std::string(key));
    if (listed == _byKey.end()) return found;
    for (const CatalogueEntry* entry : listed->second) {
        if (IsOfType(*entry, typeName)) found.push_back(entry);
    }
    return found;
}

}  // namespace platform
