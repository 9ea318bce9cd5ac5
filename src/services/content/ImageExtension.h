#pragma once

#include "app/Game.h"

namespace platform {
class Image;
class RawImage;
class SpriteRenderer;
}  // namespace platform

/// Helpers for pictures. Sprites are loaded through the content service before the call returns.
namespace ImageExtension {

inline constexpr float kNoHeightLimit = -1;

void SetAlpha(Ref<Image> img, float alpha);
/// Also enables the image.
void SetSprite(Ref<Image> img, const AssetReference& reference, bool setNativeSize = false,
               float maxHeight = kNoHeightLimit);
void SetSprite(Ref<Image> img, const AssetReference& reference, bool setNativeSize, const Callback<>& callback);
void SetSprite(Ref<Image> img, const std::string& key);
void LoadSprite(Ref<Image> img, const std::string& key, float alpha);

void SetAlpha(Ref<SpriteRenderer> renderer, float alpha);
void SetSprite(Ref<SpriteRenderer> renderer, const AssetReference& reference);
void SetSprite(Ref<SpriteRenderer> renderer, const std::string& key);
void LoadSprite(Ref<SpriteRenderer> renderer, const std::string& key, float alpha);

/// Shrinks the image to its texture's shape, inside all but `padding` (0 to 1) of its present rectangle, and returns
/// its new size delta.
Vec2 SizeToParent(Ref<RawImage> image, float padding);

}  // namespace ImageExtension
