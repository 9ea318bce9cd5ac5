#include "platform/render/TemplatePictures.h"

#include "platform/content/Assets.h"
#include "platform/core/Json.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

/// The sprite, material or picture of that key, if there is one.
AnyAssetPtr PictureNamed(const std::string& key) {
    if (AssetPtr<Sprite> sprite = Assets::TryLoad<Sprite>(key)) return sprite;
    if (AssetPtr<Material> material = Assets::TryLoad<Material>(key)) return material;
    return Assets::TryLoad<Texture>(key);
}

void CollectPictures(const Json& data, std::vector<AnyAssetPtr>& into) {
    if (data.is_string()) {
        if (AnyAssetPtr picture = PictureNamed(data.get<std::string>())) into.push_back(std::move(picture));
        return;
    }
    if (!data.is_structured()) return;
    if (const auto active = data.find("active"); active != data.end() && *active == false) return;
    for (const Json& each : data) CollectPictures(each, into);
}

}  // namespace

std::vector<AnyAssetPtr> PicturesOf(const Template& original) {
    std::vector<AnyAssetPtr> pictures;
    CollectPictures(original.Data(), pictures);
    return pictures;
}

bool ReadPicturesAhead(const std::vector<AnyAssetPtr>& pictures, bool inPerspective) {
    bool all = true;
    for (const AnyAssetPtr& picture : pictures) {
        if (const AssetPtr<Sprite> sprite = picture.As<Sprite>()) {
            all = sprite->ReadAhead(inPerspective) && all;
            continue;
        }
        Texture* texture = picture.As<Texture>().Get();
        if (const AssetPtr<Material> material = picture.As<Material>()) texture = material->ShownTexture();
        if (texture) texture->ReadAhead(inPerspective);
    }
    return all;
}

Routine ReadPicturesAheadAsTheyCome(const std::vector<AnyAssetPtr>& pictures, bool inPerspective) {
    co_await Until([&pictures, inPerspective] { return ReadPicturesAhead(pictures, inPerspective); });
}

}  // namespace platform
