/*
 * Finds the pictures that a scene needs and starts reading them, by two routes. Before the scene
 * is loaded, SpritesNamedBy searches its file's data for sprite keys, and the sprites it returns
 * can go to the span overload. Once the scene is loaded, the Scene overload walks its live nodes
 * instead, and so also reaches textures that no sprite holds.
 */
#include "app/view/PicturesAhead.h"

#include "platform/content/Assets.h"
#include "platform/core/Json.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Brackenloft::Framework {
namespace {

void ReadAhead(const Sprite* sprite) {
    if (sprite) sprite->ReadAhead();
}

void ReadPicturesAhead(const Node& node) {
    // Returning here leaves out the whole subtree, since the children of an inactive node are
    // hidden with it.
    if (!node.ActiveSelf()) return;
    for (Component* const component : node.RawComponents()) {
        if (const auto* image = dynamic_cast<const Image*>(component)) ReadAhead(image->Sprite.Get());
        if (const auto* raw = dynamic_cast<const RawImage*>(component); raw && raw->Texture) raw->Texture->ReadAhead();
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) ReadAhead(sprite->Picture.Get());
        if (const auto* particles = dynamic_cast<const ParticleSystem*>(component)) ReadAhead(particles->Picture.Get());
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component); mesh && mesh->SharedMaterial()) {
            if (Texture* const texture = mesh->SharedMaterial()->ShownTexture()) texture->ReadAhead();
        }
    }
    for (const Node* child : node.RawChildren()) ReadPicturesAhead(*child);
}

/// The sprites that the fields of some objects name; a scene's roots come with their templates already in them.
void CollectSpriteKeys(const Json& data, std::vector<std::string>& keys) {
    if (data.is_array()) {
        for (const Json& item : data) CollectSpriteKeys(item, keys);
    } else if (data.is_object()) {
        for (const auto& [name, value] : data.items()) {
            // Only a string in a field called exactly "Sprite" counts, at any depth: {"Sprite":
            // "a", "Items": [{"Sprite": "b"}]} gives a and b.
            if (name == "Sprite" && value.is_string()) keys.push_back(value.get<std::string>());
            CollectSpriteKeys(value, keys);
        }
    }
}

}  // namespace

SceneSprites SpritesNamedBy(std::string_view sceneKey) {
    SceneSprites named;
    const AssetPtr<SceneData> scene = Assets::TryLoad<SceneData>(sceneKey);
    // A scene that cannot be loaded gives an empty result, with no file and no sprites.
    if (!scene) return named;
    named.File = scene;
    std::vector<std::string> keys;
    for (const AssetPtr<Template>& root : scene->Roots) CollectSpriteKeys(root->Data(), keys);
    std::ranges::sort(keys);
    // Since unique drops only neighbouring repeats, the keys are sorted first: b, a, b becomes a,
    // b, b and then a, b.
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    for (const std::string& key : keys) {
        // A key that does not load as a sprite is left out, so there may be fewer sprites than
        // keys.
        if (AssetPtr<Sprite> sprite = Assets::TryLoad<Sprite>(key)) named.Sprites.push_back(std::move(sprite));
    }
    return named;
}

void ReadPicturesAhead(std::span<const AssetPtr<Sprite>> sprites) {
    for (const AssetPtr<Sprite>& sprite : sprites) ReadAhead(sprite.Get());
}

void ReadPicturesAhead(const Scene& scene) {
    for (const Node* root : scene.RawRoots()) ReadPicturesAhead(*root);
}

}  // namespace Brackenloft::Framework
