/*
 * Creates assets from JSON by their registered type, fills their fields and resolves the keys
 * found in them through the catalogue. Problems do not stop the reading: the value is left empty
 * or skipped, and `NoteProblem` passes the message on with its source entry and place.
 */
#include "platform/content/ContentReader.h"

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/content/ContentCheck.h"
#include "platform/core/Json.h"

namespace platform {

AnyAssetPtr ContentReader::CreateAsset(const Json& data, std::string_view baseType) {
    const bool named = data.contains("type") && data["type"].is_string();
    const std::string name = named ? data["type"].get<std::string>() : std::string(baseType);
    const TypeInfo* const type = TypeInfo::Find(name);
    // A type without `Create` cannot be instantiated, and one of another base would make the
    // holder's typed pointer wrong.
    if (!type || !type->Create || !type->IsA(baseType)) {
        NoteProblem(name, fmt::format("unknown type {}, where a kind of {} is needed", name, baseType));
        return {};
    }
    return AnyAssetPtr(std::shared_ptr<Asset>(static_cast<Asset*>(type->CreateObject())));
}

void ContentReader::FillAsset(Asset& asset, const Json& data) {
    ReadFields(asset.GetTypeInfo(), FieldsOf(asset), data);
    // `OnLoaded` comes last because it may rely on the filled fields.
    asset.OnLoaded();
}

void ContentReader::ReadAsset(AnyAssetPtr& asset, std::string_view target, const Json& data) {
    if (data.is_object()) {
        // A template takes the JSON whole, so it needs no filling here.
        asset = target == "Template" ? MakeAsset<Template>(data) : CreateAsset(data, target);
        if (!asset || target == "Template") return;
        // The name is set before filling, so it is already there when `OnLoaded` runs.
        if (data.contains("key") && data["key"].is_string()) asset.GetAsset()->SetAssetName(data["key"]);
        return FillAsset(*asset.GetAsset(), data);
    }
    if (!data.is_string()) return Refuse(data, fmt::format("the key of a {}", target));

    const std::string& key = data.get_ref<const std::string&>();
    const CatalogueEntry* entry = Catalogue::Get().FindFirst(key, target);
    // An empty key means no asset and clears the pointer without a report.
    if (!entry && !key.empty()) NoteProblem(key, fmt::format("unknown key {} for a {}", key, target));
    asset = entry ? Assets::Load(*entry) : AnyAssetPtr();
}

void ContentReader::NoteAssetKey(const std::string& key) {
    // The reference stays unloaded, so its key is looked up only during a check.
    if (ContentCheck::Running() && !key.empty() && !Assets::Has(key)) NoteProblem(key, "unknown key " + key);
}

void ContentReader::NoteUnknownField(const TypeInfo& type, const std::string& name) {
    // "type" and "key" are read by `CreateAsset` and `ReadAsset`, not as fields.
    if (name != "type" && name != "key") NoteProblem(name, fmt::format("{} has no field {}", type.Name, name));
}

void ContentReader::NoteProblem(const std::string& subject, const std::string& message) {
    const auto sources = _source ? Catalogue::Get().Find(_source->AssetName(), _source->GetTypeInfo().Name)
                                 : std::vector<const CatalogueEntry*>();
    // The scope must outlast the report below. If the source is not in the catalogue, the entry of
    // any outer scope stays in force.
    std::optional<ContentScope> scope;
    if (!sources.empty()) scope.emplace(sources.front());
    const std::string place = Place();
    ReportContentProblem(subject, place.empty() ? message : place + ": " + message);
}

}  // namespace platform
