#pragma once

#include "platform/core/Event.h"
#include "platform/render/Texture.h"

namespace platform {

/// One resolution of the sheet that holds a folder's sprites. Once loaded, it serves those sprites.
class SpriteAtlas final : public Asset {
public:
    using Binder = Callback<AssetPtr<SpriteAtlas>>;

    AssetPtr<Texture> Sheet;

    /// Raised with the key ("heroes-2x") of an atlas that a sprite needs and nobody has loaded. The handler loads it or
    /// its "-1x" variant and passes it, or nothing, to the binder. With no handler the atlas is loaded on the spot.
    static Event<std::string, Binder>& Requested();

    /// Where the sheet of that name (without a suffix) is, or will be once its request is answered.
    static std::shared_ptr<const AssetPtr<Texture>> Require(const std::string& name);

    void OnRequested() override {
        if (Sheet) Sheet->KeepForNextScreen();
    }

    PLATFORM_ASSET(SpriteAtlas, Asset, ())
};

}  // namespace platform
