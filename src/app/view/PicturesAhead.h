#pragma once

#include "app/Game.h"
#include "platform/render/Sprite.h"

namespace Brackenloft::Framework {

/// Starts reading, on threads of their own, the pictures that a freshly loaded scene shows, so that its first frame
/// finds them decoded. What is hidden may never show, and is left.
void ReadPicturesAhead(const Scene& scene);
/// What a scene's file names, read before the scene is loaded.
struct SceneSprites {
    /// The scene, whose roots carry their templates: held until the scene is loaded, it is not read from disk again.
    AnyAssetPtr File;
    /// Its sprites, hidden ones too, for their pictures to be read ahead. Their sheets may still be on their way.
    std::vector<AssetPtr<Sprite>> Sprites;
};
SceneSprites SpritesNamedBy(std::string_view sceneKey);
/// Starts reading the pictures of those sprites whose sheets have come.
void ReadPicturesAhead(std::span<const AssetPtr<Sprite>> sprites);

}  // namespace Brackenloft::Framework
