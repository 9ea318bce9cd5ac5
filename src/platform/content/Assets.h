#pragma once

#include "platform/core/Pending.h"
#include "platform/core/TypeInfo.h"

namespace platform {

struct CatalogueEntry;

/// Loads assets by key. Each is loaded once and stays loaded until `UnloadUnused` finds nothing holding it. A load that
/// fails gives an empty pointer and a log line that names the key. `T` is a registered asset type, or a base of one.
class Assets {
public:
    template <class T>
    static AssetPtr<T> Load(std::string_view key) {
        return Load(key, TypeName<T>()).template As<T>();
    }
    /// As `Load`, but an unknown key is no error.
    template <class T>
    static AssetPtr<T> TryLoad(std::string_view key) {
        return Has(key, TypeName<T>()) ? Load<T>(key) : nullptr;
    }
    template <class T>
    static Pending<AssetPtr<T>> LoadAsync(std::string key) {
        return Pending<AssetPtr<T>>::Later([key] { return Load<T>(key); });
    }
    /// Everything of that type under a key that names many, such as a pack.
    template <class T>
    static std::vector<AssetPtr<T>> LoadAll(std::string_view key) {
        std::vector<AssetPtr<T>> all;
        for (const AnyAssetPtr& asset : LoadAll(key, TypeName<T>())) all.push_back(asset.As<T>());
        return all;
    }

    static bool Has(std::string_view key, std::string_view typeName = {});
    static AnyAssetPtr Load(std::string_view key, std::string_view typeName);
    static AnyAssetPtr Load(const CatalogueEntry& entry);
    static std::vector<AnyAssetPtr> LoadAll(std::string_view key, std::string_view typeName);

    /// Forgets every loaded asset that nothing else holds, so that its memory is freed; a later load reads it again.
    /// Returns how many were forgotten.
    static size_t UnloadUnused();
};

/// Registers the loader of one kind of catalogue entry. A loader returns nothing, or throws, if the file is corrupt.
///
///     const AssetLoader kLoader("sound", TypeName<AudioClip>(), &LoadClip);
struct AssetLoader {
    using Function = AnyAssetPtr (*)(const CatalogueEntry& entry);

    AssetLoader(std::string_view kind, std::string_view typeName, Function load);
    static const AssetLoader* Find(std::string_view kind);

    std::string_view Type;
    Function Load;
};

/// A file of kind "text", as it is; as an authored field, also its `Text` in place.
class TextAsset final : public Asset {
public:
    std::string Text;

    PLATFORM_ASSET(TextAsset, Asset, (Text))
};

}  // namespace platform
