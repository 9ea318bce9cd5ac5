#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace platform {

/// Shared data with a name: a record, a picture, a sound. Everyone who loads a key gets the same, mutable instance.
class Asset : public Object, public std::enable_shared_from_this<Asset> {
public:
    static const TypeInfo& StaticTypeInfo();
    const TypeInfo& GetTypeInfo() const override;

    /// Its key in the catalogue, or whatever name it was given at run time.
    const std::string& AssetName() const { return _assetName; }
    void SetAssetName(std::string name) { _assetName = std::move(name); }

    /// Runs once its authored fields are filled.
    virtual void OnLoaded() {}
    /// Runs each time a load hands it out, to get ready for its use.
    virtual void OnRequested() {}

private:
    std::string _assetName;
};

template <class T>
class AssetPtr;

/// Shares an asset of any type.
class AnyAssetPtr {
public:
    AnyAssetPtr() = default;
    explicit AnyAssetPtr(std::shared_ptr<Asset> asset) : _asset(std::move(asset)) {}

    Asset* GetAsset() const { return _asset.get(); }
    explicit operator bool() const { return _asset != nullptr; }
    /// How many pointers share the asset, this one included.
    long UseCount() const { return _asset.use_count(); }

    /// The same asset as a `U`; empty if it is none.
    template <class U>
    AssetPtr<U> As() const {
        return dynamic_cast<U*>(GetAsset());
    }

    friend bool operator==(const AnyAssetPtr& a, const AnyAssetPtr& b) { return a._asset == b._asset; }
    friend bool operator==(const AnyAssetPtr& a, const Asset* b) { return a._asset.get() == b; }

protected:
    [[noreturn]] static void FailEmpty(std::string_view type);

private:
    std::shared_ptr<Asset> _asset;
};

/// Shares an asset and keeps it alive; using an empty one is a checked failure. As an authored field it takes a key,
/// which is loaded with its holder, or the asset's fields in place. `T` need be complete only where it is used.
template <class T>
class AssetPtr : public AnyAssetPtr {
public:
    AssetPtr() = default;
    AssetPtr(std::nullptr_t) {}
    /// `asset` must have been loaded, or made by `MakeAsset`.
    template <class U>
        requires std::convertible_to<U*, T*>
    AssetPtr(U* asset) : AnyAssetPtr(asset ? asset->shared_from_this() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    AssetPtr(const AssetPtr<U>& other) : AnyAssetPtr(other) {}

    T* Get() const { return static_cast<T*>(GetAsset()); }
    T* operator->() const {
        if (!*this) FailEmpty(TypeName<T>());
        return Get();
    }
    T& operator*() const { return *operator->(); }
};

/// A new asset that is not in the catalogue.
template <class T, class... Args>
AssetPtr<T> MakeAsset(Args&&... args) {
    T* asset = new T(std::forward<Args>(args)...);
    const std::shared_ptr<Asset> shared(static_cast<Asset*>(asset));
    return asset;
}

/// The key of an asset that is loaded only when someone asks for it.
struct AssetReference {
    std::string Key;

    explicit operator bool() const { return !Key.empty(); }
    bool operator==(const AssetReference&) const = default;
};

}  // namespace platform

template <class T>
struct std::hash<platform::AssetPtr<T>> {
    size_t operator()(const platform::AssetPtr<T>& asset) const { return reinterpret_cast<size_t>(asset.GetAsset()); }
};
