/*
 * Routes problems in authored content to the running check, or to the log when there is none, and
 * builds an entry's nodes to bring such problems out. Two globals carry the context: the entry
 * being read, set by nested scopes, and the one check allowed at a time.
 */
#include "platform/content/ContentCheck.h"

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/scene/NodeBuilder.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

const CatalogueEntry* gEntry = nullptr;
ContentCheck* gCheck = nullptr;

}  // namespace

void ReportContentProblem(std::string subject, std::string message) {
    if (gCheck) return gCheck->Problems.push_back({gEntry, std::move(subject), std::move(message)});
    if (!gEntry) return Log::Error("Content: {}", message);
    Log::Error("{} ({}): {}", gEntry->Key, gEntry->File, message);
}

// Scopes nest: each keeps the entry it displaced and puts it back, so they must end in reverse
// order.
ContentScope::ContentScope(const CatalogueEntry* entry) : _outer(std::exchange(gEntry, entry)) {}

ContentScope::~ContentScope() {
    gEntry = _outer;
}

ContentCheck::ContentCheck() {
    // This throws before `gCheck` is changed, so the check already running stays registered.
    Check(!gCheck, "A content check is running already");
    gCheck = this;
}

ContentCheck::~ContentCheck() {
    gCheck = nullptr;
}

bool ContentCheck::Running() {
    return gCheck != nullptr;
}

std::vector<Ref<Node>> ContentCheck::Inspect(const CatalogueEntry& entry) {
    const AnyAssetPtr asset = Assets::Load(entry);
    std::vector<AssetPtr<Template>> roots;
    if (const AssetPtr<SceneData> scene = asset.As<SceneData>()) roots = scene->Roots;
    if (const AssetPtr<Template> single = asset.As<Template>()) roots = {single};
    // For other kinds of asset, loading is the whole inspection.
    if (roots.empty()) return {};

    const Ref<Scene> scene = Scenes::CreateEmpty(entry.Key);
    NodeBuilder builder(*asset.GetAsset());
    for (const AssetPtr<Template>& root : roots) builder.Build(root->Data(), nullptr, scene.Get());
    // Fields are read once, after the nodes of all roots are built.
    builder.ReadFields();
    return scene->Roots();
}

}  // namespace platform
