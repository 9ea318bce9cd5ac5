/*
 * Connects sprites with the sheets of their atlases, whichever of the two comes first. Each atlas
 * name has one shared holder: Require hands it out, perhaps still empty, and LoadAtlas or the
 * answer to a request fills it, so that sprites made earlier see the sheet without being told.
 */
#include "platform/render/SpriteAtlas.h"

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"

namespace platform {
namespace {

constexpr std::string_view kFullSuffix = "-2x";

/// Knows which sheet serves the sprites of each atlas name.
class Atlases : public System {
public:
    Event<std::string, SpriteAtlas::Binder> Requested;
    std::unordered_set<std::string> Asked;

    const std::shared_ptr<AssetPtr<Texture>>& SheetOf(const std::string& name) {
        std::shared_ptr<AssetPtr<Texture>>& sheet = _sheets[name];
        if (!sheet) sheet = std::make_shared<AssetPtr<Texture>>();
        return sheet;
    }

private:
    std::unordered_map<std::string, std::shared_ptr<AssetPtr<Texture>>> _sheets;
};

// The holder's name is the key up to its last dash, so "heroes-2x" and "heroes-1x" both fill
// "heroes".
AnyAssetPtr LoadAtlas(const CatalogueEntry& entry) {
    const AssetPtr<SpriteAtlas> atlas = MakeAsset<SpriteAtlas>();
    atlas->Sheet = Texture::FromFile(entry.FullPath());
    if (!atlas->Sheet) return {};
    *Runtime::Get<Atlases>().SheetOf(entry.Key.substr(0, entry.Key.rfind('-'))) = atlas->Sheet;
    return atlas;
}

const AssetLoader kLoader("atlas", TypeName<SpriteAtlas>(), &LoadAtlas);

}  // namespace

Event<std::string, SpriteAtlas::Binder>& SpriteAtlas::Requested() { return Runtime::Get<Atlases>().Requested; }

std::shared_ptr<const AssetPtr<Texture>> SpriteAtlas::Require(const std::string& name) {
    Atlases& atlases = Runtime::Get<Atlases>();
    const std::shared_ptr<AssetPtr<Texture>> sheet = atlases.SheetOf(name);
    // A failed insert means that a request for this name is still open, so it is not raised twice.
    if (*sheet || !atlases.Asked.insert(name).second) return sheet;

    const Binder bind(&atlases, [&atlases, sheet, name](const AssetPtr<SpriteAtlas>& atlas) {
        if (atlas) *sheet = atlas->Sheet;
        // Cleared even when the answer is nothing, so that a later Require can ask again.
        atlases.Asked.erase(name);
    });
    const std::string key = name + std::string(kFullSuffix);
    if (atlases.Requested.Empty()) {
        // Answered within this call, so a sheet that loads is already in the holder on return.
        bind(Assets::Load<SpriteAtlas>(key));
    } else {
        atlases.Requested.Raise(key, bind);
    }
    return sheet;
}

}  // namespace platform
