/*
 * Finds the pictures that a template's data names and starts reading them before they are drawn.
 * PicturesOf walks the data recursively and loads what it finds; ReadPicturesAhead passes over
 * that list once, and the routine repeats the pass until no sprite lacks its sheet.
 */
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

void CollectPictures(const Json& data, bool hiddenToo, std::vector<AnyAssetPtr>& into) {
    if (data.is_string()) {
        // Any string may be a key, so each is tried, and those that name no picture are passed
        // over. A picture named twice is listed twice.
        if (AnyAssetPtr picture = PictureNamed(data.get<std::string>())) into.push_back(std::move(picture));
        return;
    }
    if (!data.is_structured()) return;
    // Returning here leaves out the whole branch, children included.
    if (const auto active = data.find("active"); !hiddenToo && active != data.end() && *active == false) return;
    for (const Json& each : data) CollectPictures(each, hiddenToo, into);
}

}  // namespace

std::vector<AnyAssetPtr> PicturesOf(const Template& original, bool hiddenToo) {
    std::vector<AnyAssetPtr> pictures;
    CollectPictures(original.Data(), hiddenToo, pictures);
    return pictures;
}

bool ReadPicturesAhead(const std::vector<AnyAssetPtr>& pictures, bool inPerspective, SendAhead send) {
    bool all = true;
    for (const AnyAssetPtr& picture : pictures) {
        if (const AssetPtr<Sprite> sprite = picture.As<Sprite>()) {
            // ReadAhead stands before `&& all`, so it is called even after an earlier sprite came
            // back false.
            all = sprite->ReadAhead(inPerspective, send) && all;
            continue;
        }
        Texture* texture = picture.As<Texture>().Get();
        // A material is read through the texture it shows, and has no part in the result: only
        // sprites can make it false.
        if (const AssetPtr<Material> material = picture.As<Material>()) texture = material->ShownTexture();
        if (texture) texture->ReadAhead(inPerspective, send);
    }
    return all;
}

Routine ReadPicturesAheadAsTheyCome(const std::vector<AnyAssetPtr>& pictures, bool inPerspective, SendAhead send) {
    // The list is held by reference across frames, so a temporary one would be gone by the second
    // pass.
    co_await Until([&pictures, inPerspective, send] { return ReadPicturesAhead(pictures, inPerspective, send); });
}

}  // namespace platform
