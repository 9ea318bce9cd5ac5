/*
 * Loads assets through a cache, choosing a loader by the kind of the catalogue entry. Loaders
 * register themselves when their static objects are constructed. Assets::Load marks the entry as
 * loading, then RunLoader finds and runs the loader, turning its exceptions into a content report
 * and an empty pointer. Loaders may call back into Load for the assets they name, so the cache can
 * change while a load is under way. UnloadUnused later drops what the cache alone still holds.
 */
#include "platform/content/Assets.h"

#include "platform/content/Catalogue.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentReader.h"
#include "platform/core/FrameNotes.h"
#include "platform/core/Json.h"
#include "platform/scene/Template.h"

namespace platform {
namespace {

/// What has been loaded. An entry that is still loading is there with an empty pointer.
struct AssetCache : System {
    // Keyed by the entry's address, not its text, so entries of different types under one key are
    // cached apart. An entry must stay where it is while it is listed here.
    std::unordered_map<const CatalogueEntry*, AnyAssetPtr> Loaded;
};

auto& Cache() {
    return Runtime::Get<AssetCache>().Loaded;
}

// A static inside a function exists from its first use, so loaders in other source files can
// register in whatever order static objects are constructed. The map keeps only views of the
// kinds, whose text must outlive it; string literals do.
std::map<std::string_view, const AssetLoader*>& Loaders() {
    static std::map<std::string_view, const AssetLoader*> loaders;
    return loaders;
}

std::string ReadBytes(const CatalogueEntry& entry) {
    std::optional<std::string> bytes = Files::Read(entry.FullPath());
    if (!bytes) throw std::runtime_error("the file cannot be read");
    return std::move(*bytes);
}

// Throws unless the top level of the file has the given shape, so loaders can use the result as an
// object or array without checking again.
Json ReadJson(const CatalogueEntry& entry, Json::value_t shape) {
    std::optional<Json> data = ParseJson(ReadBytes(entry));
    if (!data) throw std::runtime_error("the file is not JSON");
    if (data->type() != shape)
        throw std::runtime_error(std::string("the file holds no JSON ") + Json(shape).type_name());
    return std::move(*data);
}

// The entry's type counts only if the data has no "type" of its own; otherwise the general "Asset"
// is passed.
AnyAssetPtr LoadRecord(const CatalogueEntry& entry) {
    const Json data = ReadJson(entry, Json::value_t::object);
    ContentReader reader;
    const AnyAssetPtr record =
        reader.CreateAsset(data, entry.Type.empty() || data.contains("type") ? "Asset" : entry.Type);
    if (!record) return {};
    // Known before it is filled, so that records may name each other.
    Cache()[&entry] = record;
    record.GetAsset()->SetAssetName(entry.Key);
    reader.FillAsset(*record.GetAsset(), data);
    return record;
}

AnyAssetPtr LoadTemplate(const CatalogueEntry& entry) {
    Json data = ReadJson(entry, Json::value_t::object);
    // An entry with the key "props/lamp" gives a template named "lamp", unless the file names it.
    if (!data.contains("name")) data["name"] = Path(entry.Key).filename().string();
    return MakeAsset<Template>(data);
}

AnyAssetPtr LoadScene(const CatalogueEntry& entry) {
    const AssetPtr<SceneData> scene = MakeAsset<SceneData>();
    for (const Json& root : ReadJson(entry, Json::value_t::array)) scene->Roots.push_back(MakeAsset<Template>(root));
    return scene;
}

AnyAssetPtr LoadText(const CatalogueEntry& entry) {
    const AssetPtr<TextAsset> text = MakeAsset<TextAsset>();
    text->Text = ReadBytes(entry);
    return text;
}

// No type name here, as records differ in type from entry to entry.
const AssetLoader kRecordLoader("record", "", &LoadRecord);
const AssetLoader kTemplateLoader("template", TypeName<Template>(), &LoadTemplate);
const AssetLoader kSceneLoader("scene", TypeName<SceneData>(), &LoadScene);
const AssetLoader kTextLoader("text", TypeName<TextAsset>(), &LoadText);

AnyAssetPtr RunLoader(const CatalogueEntry& entry) {
    const ContentScope scope(&entry);
    const FrameNotes::Scope note(entry.Kind, entry.Key);
    try {
        const AssetLoader* const loader = AssetLoader::Find(entry.Kind);
        if (!loader) throw std::runtime_error("nothing loads the kind " + entry.Kind);
        // An empty folder is how Bundles marks a bundle whose files were not all found.
        if (entry.Folder.empty()) throw std::runtime_error("its bundle " + entry.Bundle + " is not on this device");
        if (const AnyAssetPtr asset = loader->Load(entry)) return asset;
        ReportContentProblem(entry.Key, "cannot be loaded");
    } catch (const std::exception& failure) {
        ReportContentProblem(entry.Key, fmt::format("cannot be loaded: {}", failure.what()));
    }
    return {};
}

}  // namespace

// A second loader of the same kind replaces the first. The map stores this address, so the object
// must not be a temporary.
AssetLoader::AssetLoader(std::string_view kind, std::string_view typeName, Function load) : Type(typeName), Load(load) {
    Loaders()[kind] = this;
}

const AssetLoader* AssetLoader::Find(std::string_view kind) {
    const auto found = Loaders().find(kind);
    return found == Loaders().end() ? nullptr : found->second;
}

bool Assets::Has(std::string_view key, std::string_view typeName) {
    return Catalogue::Get().FindFirst(key, typeName) != nullptr;
}

AnyAssetPtr Assets::Load(std::string_view key, std::string_view typeName) {
    if (const CatalogueEntry* entry = Catalogue::Get().FindFirst(key, typeName)) return Load(*entry);
    ReportContentProblem(std::string(key), fmt::format("unknown key {} for a {}", key, typeName));
    return {};
}

AnyAssetPtr Assets::Load(const CatalogueEntry& entry) {
    // The new empty pointer marks the entry as loading. If a template's loading asks for the same
    // template again, the inner call finds the mark, reports it and returns empty instead of
    // recursing without end.
    const auto [known, isNew] = Cache().try_emplace(&entry);
    if (!isNew && !known->second) ReportContentProblem(entry.Key, entry.Key + " includes itself");
    if (!isNew) {
        if (known->second) known->second.GetAsset()->OnRequested();
        return known->second;
    }

    const AnyAssetPtr asset = RunLoader(entry);
    if (!asset) {
        // Also removes a record that LoadRecord had stored before filling it failed. Without this,
        // the next request would be taken for an entry that includes itself; now it tries the file
        // again.
        Cache().erase(&entry);
        return {};
    }
    asset.GetAsset()->SetAssetName(entry.Key);
    asset.GetAsset()->OnRequested();
    // Looks the entry up afresh: nested loads may have added entries and rehashed the map, which
    // invalidates `known`.
    return Cache()[&entry] = asset;
}

std::vector<AnyAssetPtr> Assets::LoadAll(std::string_view key, std::string_view typeName) {
    std::vector<AnyAssetPtr> all;
    for (const CatalogueEntry* entry : Catalogue::Get().Find(key, typeName)) {
        // An asset that fails is reported by Load and left out, so the result may be shorter than
        // the list of entries.
        if (const AnyAssetPtr asset = Load(*entry)) all.push_back(asset);
    }
    return all;
}

size_t Assets::UnloadUnused() {
    const FrameNotes::Scope note("unload unused", "assets");
    size_t unloaded = 0, forgotten = 0;
    // Forgetting one record may leave another that only it held; an entry still loading has no asset yet.
    do {
        // A count of 1 is the cache's own hold. If A alone holds B and B is visited first, the
        // first pass drops A, the second B, and the third finds nothing: the result is 2.
        forgotten =
            std::erase_if(Cache(), [](const auto& entry) { return entry.second && entry.second.UseCount() == 1; });
        unloaded += forgotten;
    } while (forgotten > 0);
    return unloaded;
}

}  // namespace platform
