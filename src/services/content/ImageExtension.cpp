/*
 * Puts sprites on interface images and scene renderers, loading them through the content service,
 * and fits raw images into their rectangles. The overloads that take a key go through `LoadSprite`
 * with the present alpha, so opacity is kept; those that take a reference set the picture and
 * leave the tint alone.
 */
#include "services/content/ImageExtension.h"

#include "app/startup/Services.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "services/content/AddressablesService.h"

namespace ImageExtension {

void SetAlpha(Ref<Image> img, float alpha) {
    img->Tint.a = alpha;
}

void SetSprite(Ref<Image> img, const AssetReference& reference, bool setNativeSize, float maxHeight) {
    // An empty reference gives a null sprite, which replaces the present picture.
    img->Sprite = Services::Addressables()->LoadAssetFromReferenceNonAsync<Sprite>(reference);
    if (setNativeSize) img->SetNativeSize();
    // Follows `SetNativeSize`, so that the limit applies to the new height. The width is left
    // alone: 300 by 200 with a limit of 150 becomes 300 by 150.
    if (maxHeight > kNoHeightLimit) {
        const Ref<RectTransform> rect = img->Get<RectTransform>();
        rect->SetSizeDelta({rect->SizeDelta().x, std::min(rect->SizeDelta().y, maxHeight)});
    }
    img->SetEnabled(true);
}

void SetSprite(Ref<Image> img, const AssetReference& reference, bool setNativeSize, const Callback<>& callback) {
    SetSprite(img, reference, setNativeSize);
    // Runs before this function returns, even if the reference was empty.
    callback();
}

void SetSprite(Ref<Image> img, const std::string& key) {
    LoadSprite(img, key, img->Tint.a);
}

void LoadSprite(Ref<Image> img, const std::string& key, float alpha) {
    img->Sprite = Services::Addressables()->LoadAsset<Sprite>(key);
    SetAlpha(img, alpha);
}

void SetAlpha(Ref<SpriteRenderer> renderer, float alpha) {
    renderer->Tint.a = alpha;
}

void SetSprite(Ref<SpriteRenderer> renderer, const AssetReference& reference) {
    renderer->Picture = Services::Addressables()->LoadAssetFromReferenceNonAsync<Sprite>(reference);
}

void SetSprite(Ref<SpriteRenderer> renderer, const std::string& key) {
    LoadSprite(renderer, key, renderer->Tint.a);
}

void LoadSprite(Ref<SpriteRenderer> renderer, const std::string& key, float alpha) {
    renderer->Picture = Services::Addressables()->LoadAsset<Sprite>(key);
    SetAlpha(renderer, alpha);
}

Vec2 SizeToParent(Ref<RawImage> image, float padding) {
    const Ref<RectTransform> rect = image->Get<RectTransform>();
    Vec2 size;
    if (image->Texture) {
        // `padding` is a share of the whole side, not of each edge: 0.1 turns 200 by 100 into 180
        // by 90.
        Vec2 frame = rect->Size() * (1 - padding);
        // At a quarter turn, 90 or 270 degrees, the image's width lies along the frame's height,
        // so the limits change places.
        const bool onItsSide = RoundToInt(image->GetNode().Euler().z) % 180 == 90;
        if (onItsSide) std::swap(frame.x, frame.y);
        const Vec2 pixels = image->Texture->Size();
        // The smaller ratio keeps both sides inside the frame. A 400 by 100 texture in 180 by 90
        // gives 0.45 and 0.9, so it becomes 180 by 45. A texture smaller than the frame is scaled
        // up.
        size = pixels * std::min(frame.x / pixels.x, frame.y / pixels.y);
    }
    rect->SetSize(size);
    return rect->SizeDelta();
}

}  // namespace ImageExtension
