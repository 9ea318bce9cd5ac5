#include "app/view/PicturesAhead.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace Brackenloft::Framework {
namespace {

void ReadAhead(const Sprite* sprite) {
    if (Texture* const texture = sprite ? sprite->GetTexture() : nullptr) texture->ReadAhead();
}

void ReadPicturesAhead(const Node& node) {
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

}  // namespace

void ReadPicturesAhead(const Scene& scene) {
    for (const Node* root : scene.RawRoots()) ReadPicturesAhead(*root);
}

}  // namespace Brackenloft::Framework
