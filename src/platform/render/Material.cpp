/*
 * Copies materials and picks a texture slot by name: the overlay's name reaches the private
 * overlay, and every other name, known or not, means the main texture.
 */
#include "platform/render/Material.h"

namespace platform {
namespace {

constexpr std::string_view kOverlayName = "_OverlayTexture";

}  // namespace

AssetPtr<Material> Material::Clone() const { return MakeAsset<Material>(*this); }

void Material::SetTexture(std::string_view name, AssetPtr<Texture> texture) {
    (name == kOverlayName ? _overlay : MainTexture) = std::move(texture);
}

AssetPtr<Texture> Material::GetTexture(std::string_view name) const {
    return name == kOverlayName ? _overlay : MainTexture;
}

}  // namespace platform
