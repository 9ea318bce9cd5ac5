#include "platform/render/Sprite.h"

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"
#include "platform/render/SpriteAtlas.h"

namespace platform {
namespace {

template <class Vector>
Vector ReadVector(const Json& entry, const char* member, Vector value = {}) {
    if (!entry.contains(member)) return value;
    for (int i = 0; i < Vector::length(); ++i) value[i] = entry.at(member).at(i).get<float>();
    return value;
}

AnyAssetPtr LoadSprite(const CatalogueEntry& entry) {
    const Json& data = *entry.Data;
    const AssetPtr<Sprite> sprite = MakeAsset<Sprite>(SpriteAtlas::Require(data.at("atlas").get<std::string>()));
    const Vec4 rect = ReadVector<Vec4>(data, "rect");
    const Vec2 sheet = ReadVector(data, "atlasSize", Vec2(1));
    sprite->Size = {rect.z, rect.w};
    sprite->Uv = {rect.x / sheet.x, 1 - (rect.y + rect.w) / sheet.y, rect.z / sheet.x, rect.w / sheet.y};
    sprite->Border = ReadVector<Vec4>(data, "border");
    sprite->Pivot = ReadVector(data, "pivot", sprite->Pivot);
    sprite->PixelsPerUnit = data.value("ppu", sprite->PixelsPerUnit);
    const std::vector<float> outline = data.value("outline", std::vector<float>{});
    for (size_t i = 0; i + 2 < outline.size(); i += 3)
        sprite->Outline.emplace_back(outline[i], outline[i + 1], outline[i + 2]);
    return sprite;
}

const AssetLoader kLoader("sprite", TypeName<Sprite>(), &LoadSprite);

}  // namespace

AssetPtr<Sprite> Sprite::Of(const AssetPtr<Texture>& texture) {
    if (!texture) return nullptr;
    const AssetPtr<Sprite> sprite = MakeAsset<Sprite>(std::make_shared<const AssetPtr<Texture>>(texture));
    sprite->Size = texture->Size();
    return sprite;
}

Rect Sprite::LocalRect() const {
    const Vec2 size = Size / PixelsPerUnit;
    return Rect::FromCorners(-Pivot * size, (1.0f - Pivot) * size);
}

}  // namespace platform
