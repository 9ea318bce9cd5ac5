/*
 * Loads scenes together with the atlases they need, unloads them, and serves requests for single
 * atlases. A load first finds the scene's bundles and loads one variant of each of their atlases,
 * then loads the scene and polls until it is done and no atlas request is outstanding.
 * `atlasRequestCount` ties the two paths together: requests raise it, and scene loads wait for it
 * to reach zero. A scene's handle is recorded when its load starts, its atlas handles only after
 * success, and an unload drops both.
 */
#include "platform/render/SpriteAtlas.h"
#include "services/content/AddressablesService.h"
#include "services/content/ResourceLocationUtils.h"

namespace {

// Fits the default suffixes, "-1x" and "-2x". A suffix of another length would make `BaseName` cut
// in the wrong place.
constexpr size_t kSuffixLength = 3;

// Expects a key that ends in a suffix, which the callers check first: "hud-2x" gives "hud".
std::string BaseName(const std::string& atlasKey) {
    return atlasKey.substr(0, atlasKey.size() - kSuffixLength);
}

const char* StatusOf(const AssetPtr<SpriteAtlas>& atlas) {
    return atlas ? "Succeeded" : "Failed";
}

}  // namespace

AddressablesService::SceneHandle AddressablesService::LoadSceneAsync(std::string sceneName, SceneMode mode, Callback<float> progressCallback) {
    return StartTask(*this, LoadSceneAndDependencies(std::move(sceneName), mode, std::move(progressCallback), {}));
}

void AddressablesService::LoadScene(std::string sceneName, SceneMode mode, Callback<float> progressCallback, Callback<Ref<Scene>> callback) {
    RunTask(LoadSceneAndDependencies(std::move(sceneName), mode, std::move(progressCallback), std::move(callback)));
}

Task<Ref<Scene>> AddressablesService::LoadSceneAndDependencies(std::string sceneName, SceneMode mode, Callback<float> progressCallback, Callback<Ref<Scene>> callback) {
    Log::Info("||--- Loading Scene {} ---||", sceneName);
    AtlasHandles atlases = co_await LoadSceneDependencies(sceneName);
    const Ref<Scene> scene = co_await LoadSceneTask(sceneName, mode, progressCallback, callback);
    // Keeping the handles under the scene's name holds on to them until the unload. After a failed
    // load they are not stored, and go when this coroutine ends.
    if (scene) sceneNameToAtlasHandles[sceneName] = std::move(atlases);
    Log::Info("//--- Loaded Scene {} ---//", sceneName);
    co_return scene;
}

Task<AddressablesService::AtlasHandles> AddressablesService::LoadSceneDependencies(std::string sceneName) {
    const Locations locations = co_await GetResourceLocationAsync(sceneName);
    std::vector<std::string> bundles = ResourceLocationUtils::FindAllKeysOfType(locations, ResourceLocation::kBundleKind);
    // Changes only the order in which the atlases load, not which variants are chosen.
    std::ranges::reverse(bundles);

    AtlasHandles handles;
    std::set<std::string> loadedBaseNames;
    for (const std::string& bundle : bundles) {
        // A bundle must be in both maps to count, though only the atlas map is read below, where
        // `at` would throw for a missing one.
        if (!bundleIdToTextureIds.contains(bundle) || !bundleIdToAtlases.contains(bundle)) continue;
        for (const std::string& atlasKey : bundleIdToAtlases.at(bundle)) {
            if (!atlasKey.ends_with(oneXSuffix) && !atlasKey.ends_with(twoXSuffix)) continue;
            // Both variants of an atlas share a base name, so the pair is loaded once. With
            // "hud-1x" and "hud-2x" listed, the first to come up loads "hud-1x" in low quality or
            // "hud-2x" otherwise, and the second is skipped.
            if (!loadedBaseNames.insert(BaseName(atlasKey)).second) continue;
            const std::string variantKey = BaseName(atlasKey) + (useLowQuality ? oneXSuffix : twoXSuffix);
            Log::Info("Loading Atlas {}", variantKey);
            // The handle is stored before the wait, and the atlases load one at a time. A failed
            // one is logged and does not stop the scene.
            const AssetPtr<SpriteAtlas> atlas = co_await handles.emplace_back(Assets::LoadAsync<SpriteAtlas>(variantKey));
            Log::Info("Loaded Atlas {0} {1}", variantKey, StatusOf(atlas));
        }
    }
    co_return handles;
}

Task<Ref<Scene>> AddressablesService::LoadSceneTask(std::string sceneName, SceneMode mode, Callback<float> progressCallback, Callback<Ref<Scene>> callback) {
    Log::Info("Loading...");
    // Only writes the dependencies to the log.
    for (const ResourceLocation& location : ResourceLocation::Find(sceneName)) {
        for (const ResourceLocation& dependency : location.Dependencies) Log::Info("dep.PrimaryKey = {}", dependency.PrimaryKey);
    }
    const SceneHandle handle = Scenes::LoadAsync(sceneName, mode);
    // Recorded before the wait, so that an unload asked for during the load can find the handle.
    AddHandle(sceneName, handle);
    // Atlas requests from anywhere hold this up, not just those of this scene. Progress is
    // reported once for each frame of waiting, and not again after the loop.
    while (!handle.Done() || atlasRequestCount > 0) {
        progressCallback(handle.Progress());
        co_await NextFrame();
    }
    // On failure the record goes, so a later unload finds nothing, and `callback` is not called.
    if (!handle.Result().WasSet()) {
        ReleaseHandle(sceneName);
        co_return nullptr;
    }
    Log::Info("Loaded");
    callback(handle.Result());
    co_return handle.Result();
}

Pending<bool> AddressablesService::UnloadSceneAsync(std::string sceneName) {
    return StartTask(*this, UnloadScene(std::move(sceneName)));
}

Task<bool> AddressablesService::UnloadScene(std::string sceneName) {
    // The record is taken out before any waiting, so a second unload of the same scene in the
    // meantime gets false.
    const std::optional<SceneHandle> handle = TryRemoveHandle(sceneName);
    if (!handle) co_return false;
    // The scene may still be loading; its load has to finish before it can be unloaded.
    const Ref<Scene> scene = co_await *handle;
    const bool unloaded = co_await Scenes::UnloadAsync(scene);
    // The atlas handles are held until the unload has finished, and are dropped whatever its
    // result.
    sceneNameToAtlasHandles.erase(sceneName);
    co_return unloaded;
}

// Most scenes are unloaded without this service being told, so an old record is normal. Dropping a handle never
// unloads its scene.
void AddressablesService::AddHandle(const std::string& sceneName, SceneHandle handle) {
    // A plain `insert` would keep the old record and lose the new handle.
    sceneNameToSceneHandle.insert_or_assign(sceneName, std::move(handle));
}

std::optional<AddressablesService::SceneHandle> AddressablesService::TryRemoveHandle(const std::string& sceneName) {
    const auto record = sceneNameToSceneHandle.extract(sceneName);
    return record ? std::optional(record.mapped()) : std::nullopt;
}

void AddressablesService::ReleaseHandle(const std::string& sceneName) {
    sceneNameToSceneHandle.erase(sceneName);
}

void AddressablesService::RequestAtlas(std::string atlasName, Callback<AssetPtr<SpriteAtlas>> callback) {
    RunTask(ServeAtlasRequest(std::move(atlasName), std::move(callback)));
}

Routine AddressablesService::ServeAtlasRequest(std::string atlasName, Callback<AssetPtr<SpriteAtlas>> callback) {
    ++atlasRequestCount;
    // Quality is only ever lowered here: "menu-2x" becomes "menu-1x" in low quality, and other
    // names are loaded as they are.
    if (useLowQuality && atlasName.ends_with(twoXSuffix)) atlasName = BaseName(atlasName) + oneXSuffix;
    Log::Info("Loading Request Atlas {}", atlasName);
    // A failed load still reaches the callback, as a null atlas.
    const AssetPtr<SpriteAtlas> atlas = co_await Assets::LoadAsync<SpriteAtlas>(atlasName);
    Log::Info("Loaded Request Atlas {0} {1}", atlasName, StatusOf(atlas));
    // Every scene load waits for the count to fall, whatever the callback does.
    Guarded("an atlas request", [&] { callback(atlas); });
    --atlasRequestCount;
}
