#pragma once

#include "app/view/BaseOverlay.h"
#include "services/content/CharacterData.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

/// Puts the game's logo into the hideout's photo, and another hero who leans in from an edge.
class PhotobombCharacterOverlay : public BaseOverlay {
public:
    HideoutPhotobombPosition CurrentPhotobombPosition = HideoutPhotobombPosition::TopLeft;
    AssetPtr<Sprite> FrenchLogo;
    Ref<Image> Logo;

    void OnShowStart(const Payload& payload) override;
    void Show();
    /// Also chooses the next guest.
    void Hide();

private:
    void LoadImage();
    void PlaceLogo(bool onTheRight);

    Ref<Image> _character;
    Ref<RectTransform> _logoRect;
    std::vector<AssetPtr<CharacterData>> _characterDatas;

    PLATFORM_COMPONENT(PhotobombCharacterOverlay, BaseOverlay, (FrenchLogo, Logo))
};
