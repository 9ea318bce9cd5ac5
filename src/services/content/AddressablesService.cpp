/*
 * Looks up, checks and loads content by key through the catalogue. `Init` starts a routine that
 * first readies the bundles and asset packs, then indexes textures and atlases by bundle, and then
 * calls back. Key look-ups and validity checks are deferred and answer through a `Pending`, while
 * `LoadAll` gathers its assets before it returns. The instantiating overloads all end in
 * `InstantiateAsync`.
 */
#include "services/content/AddressablesService.h"

#include "platform/content/Catalogue.h"
#include "platform/render/SpriteAtlas.h"
#include "services/content/ResourceLocationUtils.h"

void AddressablesService::Setup() {
    SpriteAtlas::Requested().Add(this, &AddressablesService::RequestAtlas);
}

void AddressablesService::Init(Callback<> callback) {
    if (!isAddressablesInit) RunTask(Initialise(std::move(callback)));
}

Routine AddressablesService::Initialise(Callback<> callback) {
    co_await Pending<bool>::Later([] {
        // These find out which bundles and asset packs are on the device.
        Bundles::Get();
        AssetPacks::Get();
        return true;
    });
    // The flag and the atlas index are both in place before the callback runs, so it can already
    // use them.
    isAddressablesInit = true;
    FindAllAtlases();
    callback();
}

void AddressablesService::FindAllAtlases() {
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        const bool isTexture = entry.Kind == "texture" || entry.Kind == "sprite";
        // Textures and sprites go into one index and atlases into the other; entries of other
        // kinds are skipped.
        if (!isTexture && entry.Kind != "atlas") continue;
        // An entry tied to several bundles is filed under each of them.
        for (const std::string& bundle : ResourceLocationUtils::FindAllKeysOfType(ResourceLocation::Of(entry), ResourceLocation::kBundleKind)) {
            (isTexture ? bundleIdToTextureIds : bundleIdToAtlases)[bundle].insert(entry.Key);
        }
    }
}

std::vector<AnyAssetPtr> AddressablesService::LoadAll(const std::string& key, std::string_view typeName) {
    std::vector<AnyAssetPtr> assets;
    for (const CatalogueEntry* entry : Catalogue::Get().Find(key, typeName)) assets.push_back(Assets::Load(*entry));
    Log::Info("Load Assets Async 2 {}", key);
    // All or nothing: if one of three entries fails to load, the result is empty, not the other
    // two.
    if (std::ranges::count(assets, AnyAssetPtr()) > 0) assets.clear();
    Log::Info("Load Assets Async 3 {} {}", key, assets.size());
    return assets;
}

Pending<Ref<Node>> AddressablesService::InstantiateFromReference(const AssetReference& reference, Vec3 position, Quat rotation, NodeRef parent) {
    return InstantiateFromReference(reference.Key, position, rotation, parent);
}

Pending<Ref<Node>> AddressablesService::InstantiateFromReference(std::string key, Vec3 position, Quat rotation, NodeRef parent) {
    // The placement takes the parent first, unlike the parameters here.
    return InstantiateAsync(std::move(key), {parent, position, rotation});
}

Pending<Ref<Node>> AddressablesService::InstantiateFromReference(const AssetReference& reference) {
    return InstantiateAsync(reference.Key);
}

Pending<AddressablesService::Locations> AddressablesService::GetKeyResources(std::string key, std::string typeName) {
    // Captures by copy, because the look-up may run after this call has returned.
    return Pending<Locations>::Later([=] { return ResourceLocation::Find(key, typeName); });
}

void AddressablesService::GetResourceLocation(std::string key, Callback<const Locations&> callback) {
    GetResourceLocationAsync(std::move(key)).Then(std::move(callback));
}

Pending<bool> AddressablesService::CheckKeyValid(std::string key, std::string typeName) {
    // With one key the merge modes all give the same answer, and `UseFirst` gets there without the
    // loop.
    return CheckKeysValid({std::move(key)}, MergeMode::UseFirst, std::move(typeName));
}

Pending<bool> AddressablesService::CheckKeysValid(std::vector<std::string> keys, MergeMode mode, std::string typeName) {
    return Pending<bool>::Later([=] {
        // Also guards `front()`, which needs at least one key.
        if (keys.empty()) return false;
        std::vector<const CatalogueEntry*> merged = Catalogue::Get().Find(keys.front(), typeName);
        // Later keys are not looked at in this mode, even if the first finds nothing.
        if (mode == MergeMode::UseFirst) return !merged.empty();
        for (const std::string& key : keys) {
            const std::vector<const CatalogueEntry*> entries = Catalogue::Get().Find(key, typeName);
            if (mode == MergeMode::Union && !entries.empty()) return true;
            // Otherwise keeps only entries that all keys share: {A, B} and {B, C} leave B, so the
            // keys are valid, while {A} and {C} leave nothing. Under `Union` this point is reached
            // only for keys without entries, so the result ends up false.
            std::erase_if(merged, [&](const CatalogueEntry* entry) { return std::ranges::count(entries, entry) == 0; });
        }
        return !merged.empty();
    });
}

void AddressablesService::PrintAllAddressableResources() const {
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        ResourceLocationUtils::PrintResourcesRecursive(ResourceLocation::Of(entry));
    }
}
