#pragma once

#include "app/startup/AbstractService.h"
#include "platform/content/AssetPacks.h"
#include "platform/content/Bundles.h"
#include "platform/content/ResourceLocation.h"
#include "services/StartTask.h"

namespace platform {
class SpriteAtlas;
}

namespace Brackenloft::AddressableManagement {

/// How the locations of several keys combine.
enum class MergeMode { UseFirst, Union, Intersection };

/// The game's gateway to the content catalogue. What returns a `Pending` starts at once and completes on a later frame,
/// with an empty result on failure: await it, give it a continuation, or leave it.
class AddressablesService : public AbstractService {
public:
    using Locations = std::vector<ResourceLocation>;
    using AtlasHandles = std::vector<Pending<AssetPtr<SpriteAtlas>>>;
    using SceneHandle = Pending<Ref<Scene>>;

    int atlasRequestCount = 0;
    bool useLowQuality = false;
    std::string oneXSuffix = "-1x";
    std::string twoXSuffix = "-2x";

    void Setup() override;
    /// Calls back once the catalogue is ready, or has failed to be.
    void Init(Callback<> callback);

    // Assets.

    /// An unknown key is no error.
    template <class T>
    Pending<AssetPtr<T>> LoadAssetAsync(std::string key) {
        Log::Info("Load Asset Async {}", key);
        return Pending<AssetPtr<T>>::Later([key] { return Assets::TryLoad<T>(key); });
    }
    template <class T>
    AssetPtr<T> LoadAsset(const std::string& key) {
        Log::Info("Load Asset Async {}", key);
        return Assets::Load<T>(key);
    }
    /// Everything of that type under a key. If some of it fails to load, the result is empty.
    template <class T>
    Pending<std::vector<AssetPtr<T>>> LoadAssetsAsync(std::string key, Callback<AssetPtr<T>> callback = {}) {
        Log::Info("Load Assets Async {}", key);
        return Pending<std::vector<AssetPtr<T>>>::Later([key, callback] {
            std::vector<AssetPtr<T>> assets;
            for (const AnyAssetPtr& asset : LoadAll(key, TypeName<T>())) callback(assets.emplace_back(asset.As<T>()));
            return assets;
        });
    }
    template <class T>
    Pending<AssetPtr<T>> LoadFirstValidAssetAsync(std::vector<std::string> keys) {
        return StartTask(*this, LoadFirstValid<T>(std::move(keys)));
    }
    template <class T>
    Pending<AssetPtr<T>> LoadAssetFromReference(const AssetReference& reference) {
        return Pending<AssetPtr<T>>::Later([reference] { return reference ? Assets::Load<T>(reference.Key) : nullptr; });
    }
    template <class T>
    Pending<AssetPtr<T>> LoadAssetFromReference(std::string key) {
        return LoadAssetFromReference<T>(AssetReference{std::move(key)});
    }
    template <class T>
    AssetPtr<T> LoadAssetFromReferenceNonAsync(const AssetReference& reference) {
        return reference ? Assets::Load<T>(reference.Key) : nullptr;
    }

    /// The position and rotation are in the world.
    Pending<Ref<Node>> InstantiateFromReference(const AssetReference& reference, Vec3 position, Quat rotation, NodeRef parent = {});
    Pending<Ref<Node>> InstantiateFromReference(std::string key, Vec3 position, Quat rotation, NodeRef parent = {});
    Pending<Ref<Node>> InstantiateFromReference(const AssetReference& reference);

    // Locations. An empty type name stands for any type.

    Pending<Locations> GetKeyResources(std::string key, std::string typeName = {});
    Pending<Locations> GetResourceLocationAsync(std::string key) { return GetKeyResources(std::move(key)); }
    void GetResourceLocation(std::string key, Callback<const Locations&> callback);
    Pending<bool> CheckKeyValid(std::string key, std::string typeName = {});
    Pending<bool> CheckKeysValid(std::vector<std::string> keys, MergeMode mode, std::string typeName = {});
    void FindAllAtlases();
    void PrintAllAddressableResources() const;

    // Scenes and their atlases.

    SceneHandle LoadSceneAsync(std::string sceneName, SceneMode mode, Callback<float> progressCallback = {});
    void LoadScene(std::string sceneName, SceneMode mode, Callback<float> progressCallback, Callback<Ref<Scene>> callback);
    /// Completes at once, with false, for a scene that this service has no record of.
    Pending<bool> UnloadSceneAsync(std::string sceneName);
    int AtlasRequestCount() const { return atlasRequestCount; }
    void RequestAtlas(std::string atlasName, Callback<AssetPtr<SpriteAtlas>> callback);

    // Downloads.

    /// The bytes still to download; -1 for an unknown key.
    Pending<int64_t> GetDownloadSizeAsync(std::string key);
    /// The names of the bundles that were downloaded; nothing on failure, or if there was nothing to fetch.
    Pending<std::optional<std::vector<std::string>>> DownloadItem(std::string key);
    /// True once the pack is on the device and registered.
    Pending<bool> DownloadPlayAssetBundle(std::string assetPackName, bool cancellable);
    void HandlePADDownloadComplete(const AssetPackInfo& info);
    void OnRequestToUseMobileDataComplete(bool allowed);
    /// Of the latest download, from 0 to 1.
    float Progress() const;
    /// Forgets the latest download, so that `Progress` is 0 until the next begins.
    void ResetProgress();
    void ClearDownloadedItemFromCache(const std::string& key);
    Routine CheckForCatalogUpdates();

    std::optional<Pending<BundleDownload>> CurrentDownloadHandle;

private:
    template <class T>
    Task<AssetPtr<T>> LoadFirstValid(std::vector<std::string> keys) {
        for (const std::string& key : keys) {
            if (AssetPtr<T> asset = co_await LoadAssetAsync<T>(key)) co_return asset;
        }
        co_return nullptr;
    }
    static std::vector<AnyAssetPtr> LoadAll(const std::string& key, std::string_view typeName);
    Routine Initialise(Callback<> callback);

    Task<Ref<Scene>> LoadSceneAndDependencies(std::string sceneName, SceneMode mode, Callback<float> progressCallback, Callback<Ref<Scene>> callback);
    Task<AtlasHandles> LoadSceneDependencies(std::string sceneName);
    Task<Ref<Scene>> LoadSceneTask(std::string sceneName, SceneMode mode, Callback<float> progressCallback, Callback<Ref<Scene>> callback);
    Task<bool> UnloadScene(std::string sceneName);
    Routine ServeAtlasRequest(std::string atlasName, Callback<AssetPtr<SpriteAtlas>> callback);
    void AddHandle(const std::string& sceneName, SceneHandle handle);
    std::optional<SceneHandle> TryRemoveHandle(const std::string& sceneName);
    void ReleaseHandle(const std::string& sceneName);

    Task<int64_t> QueryDownloadSize(std::string key);
    Task<std::optional<std::vector<std::string>>> DownloadBundles(std::string key);
    Task<bool> DownloadAssetPack(std::string assetPackName, bool cancellable);
    bool RegisterAssetPack(const std::string& name);

    bool isAddressablesInit = false;
    std::map<std::string, SceneHandle> sceneNameToSceneHandle;
    std::map<std::string, AtlasHandles> sceneNameToAtlasHandles;
    std::map<std::string, std::set<std::string>> bundleIdToTextureIds;
    std::map<std::string, std::set<std::string>> bundleIdToAtlases;
    bool _padAssetDownloading = false;
    bool _padAssetDownloadedSuccessfully = false;
    std::optional<AssetPackInfo> _padDownloadInfo;

    PLATFORM_COMPONENT(AddressablesService, AbstractService, (atlasRequestCount, useLowQuality, oneXSuffix, twoXSuffix))
};

}  // namespace Brackenloft::AddressableManagement
