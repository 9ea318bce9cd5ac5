#pragma once

#include "app/Game.h"
#include "platform/render/Sprite.h"

namespace Brackenloft::Framework {

/// Starts reading, on threads of their own, the pictures that a freshly loaded scene shows, so that its first frame
/// finds them decoded. What is hidden may never show, and is left.
void ReadPicturesAhead(const Scene& scene);
/// The sprites that a scene's file names, hidden ones too, for their pictures to be read before the scene is loaded.
/// Their sheets may still be on their way.
std::vector<AssetPtr<Sprite>> SpritesNamedBy(std::string_view sceneKey);
/// Starts reading the pictures of those sprites whose sheets have come.
void ReadPicturesAhead(std::span<const AssetPtr<Sprite>> sprites);

}  // namespace Brackenloft::Framework
