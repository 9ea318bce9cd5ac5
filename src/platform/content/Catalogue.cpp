/*
 * Turns catalogue JSON into entries that can be found by key or label, and answers lookups from
 * them. A listing is built by free functions that touch no catalogue, so the same code serves the
 * thread started by `ReadSoon` and the constructor, which takes that thread's result or reads the
 * file itself. Refusals are gathered in the listing while it is built and logged afterwards by the
 * catalogue's own methods. Later additions go through the same path into the listing already held.
 */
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

// An absolute file would replace the folder when the two are joined, and ".." could climb out of
// it. The test is by part, so "a/../b" is refused too, while "a..b" passes.
bool StaysInside(const Path& file) {
    return file.is_relative() && std::ranges::none_of(file, [](const Path& part) { return part == ".."; });
}

// An entry whose type is not registered matches only its exact name, "Asset" or no name at all.
bool IsOfType(const CatalogueEntry& entry, std::string_view typeName) {
    if (typeName.empty() || entry.Type == typeName) return true;
    const TypeInfo* const type = TypeInfo::Find(entry.Type);
    return type ? type->IsA(typeName) : typeName == "Asset";
}

void Add(CatalogueListing& listing, CatalogueEntry entry) {
    std::vector<CatalogueEntry*>& sameKey = listing.ByKey[entry.Key];
    // The list under a key also holds entries that merely carry it as a label, so the key is
    // compared again.
    const auto earlier = std::ranges::find_if(
        sameKey, [&](const CatalogueEntry* each) { return each->Key == entry.Key && each->Kind == entry.Kind; });
    // `ByKey` points into `Entries`; growing a deque at its end leaves those pointers good. A
    // replaced entry is overwritten in place and keeps its position under its key.
    CatalogueEntry* const stored =
        earlier != sameKey.end() ? *earlier : sameKey.emplace_back(&listing.Entries.emplace_back());
    // The old labels must be unlisted before the assignment overwrites them, or the entry would
    // still be found under labels it has lost.
    for (const std::string& label : stored->Labels) std::erase(listing.ByKey[label], stored);
    *stored = std::move(entry);
    for (const std::string& label : stored->Labels) listing.ByKey[label].push_back(stored);
}

void Add(CatalogueListing& listing, const Json& catalogue, const Path& folder) {
    if (!catalogue.contains("assets")) return;
    for (const Json& data : catalogue["assets"]) {
        CatalogueEntry entry{TextMember(data, "key"), TextMember(data, "kind"), TextMember(data, "type"),
                             TextMember(data, "file"), TextMember(data, "bundle")};
        if (entry.Key.empty() || !StaysInside(entry.File)) {
            listing.Refusals.push_back(
                fmt::format("The catalogue's entry '{}' with the file '{}' is refused", entry.Key, entry.File));
            continue;
        }
        const AssetLoader* const loader = AssetLoader::Find(entry.Kind);
        // An entry that names no type takes the one its kind's loader produces.
        if (entry.Type.empty() && loader) entry.Type = loader->Type;
        for (const Json& label : data.value("labels", Json())) {
            // A label equal to the key would list the entry twice under the same word.
            if (label.is_string() && label != entry.Key) entry.Labels.push_back(label);
        }
        entry.Folder = folder;
        entry.Data = std::make_shared<const Json>(data);
        Add(listing, std::move(entry));
    }
}

void TellRefusals(CatalogueListing& listing) {
    // The exchange empties the list, so a later `Add` does not log the same refusals again.
    for (const std::string& refusal : std::exchange(listing.Refusals, {})) Log::Error("{}", refusal);
}

/// The entries of a catalogue file, or none if it is missing or broken.
std::optional<CatalogueListing> ReadCatalogue(const Path& file, const Path& folder) {
    const std::optional<Json> data = ParseJson(Files::Read(file).value_or(""));
    if (!data || !data->contains("assets")) return std::nullopt;
    CatalogueListing listing;
    Add(listing, *data, folder);
    return listing;
}

/// A catalogue file that is being read ahead of the runtime's first question.
struct Reading {
    Path File;
    std::future<std::optional<CatalogueListing>> Listing;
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
    // The future of `std::async` waits when it is dropped, so a second call blocks here until an
    // untaken earlier reading ends.
    Ahead() = {file, std::async(std::launch::async, ReadCatalogue, file, Files::ContentFolder())};
}

Catalogue::Catalogue() {
    const Path file = CatalogueFile();
    Reading& ahead = Ahead();
    // Taking the result leaves the future invalid, so it serves one catalogue; another, or one for
    // a different content folder, reads the file itself.
    const bool readAhead = ahead.Listing.valid() && ahead.File == file;
    // The entries' places stay where the thread made them: a list moved keeps its elements.
    std::optional<CatalogueListing> listing =
        readAhead ? ahead.Listing.get() : ReadCatalogue(file, Files::ContentFolder());
    _valid = listing.has_value();
    if (_valid) _listing = std::move(*listing);
    if (!_valid) Log::Warning("Cannot read the content catalogue {}", file.string());
    TellRefusals(_listing);
}

void Catalogue::Add(const Json& catalogue, const Path& folder) {
    platform::Add(_listing, catalogue, folder);
    TellRefusals(_listing);
}

void Catalogue::SetBundleFolder(std::string_view bundle, const Path& folder) {
    // Only entries listed by now are changed; those added later start with the folder given to
    // `Add`.
    for (CatalogueEntry& entry : _listing.Entries) {
        if (entry.Bundle == bundle) entry.Folder = folder;
    }
}

std::vector<const CatalogueEntry*> Catalogue::Find(std::string_view key, std::string_view typeName) const {
    std::vector<const CatalogueEntry*> found;
    const auto listed = _listing.ByKey.find(std::string(key));
    if (listed == _listing.ByKey.end()) return found;
    for (const CatalogueEntry* entry : listed->second) {
        if (IsOfType(*entry, typeName)) found.push_back(entry);
    }
    return found;
}

const CatalogueEntry* Catalogue::FindFirst(std::string_view key, std::string_view typeName) const {
    const auto listed = _listing.ByKey.find(std::string(key));
    if (listed == _listing.ByKey.end()) return nullptr;
    const auto first =
        std::ranges::find_if(listed->second, [&](const CatalogueEntry* entry) { return IsOfType(*entry, typeName); });
    return first == listed->second.end() ? nullptr : *first;
}

}  // namespace platform
