/*
 * Lays a random pose of another unlocked hero at the edge the pose names, and the logo in a bottom
 * corner. The picture is loaded while hidden, at the start and after each photo, so Show just
 * switches it on. With no hero to choose from, the logo stands alone.
 */
#include "hub/hideout/PhotobombCharacterOverlay.h"

#include "app/util/ListExtension.h"
#include "localisation/CMS.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "progression/inventory/InventoryService.h"
#include "services/content/ImageExtension.h"
#include "services/save/GameData.h"

namespace {

constexpr float kLogoMargin = 20;

/// The positions run in three rows of three, from the top left.
Vec2 AnchorOf(HideoutPhotobombPosition position) {
    // Index 5 is column 2 of row 1, which gives (2, 1) / 2 = (1, 0.5), the middle of the right
    // edge. Rows count down but anchors count up, hence the 2 minus the row.
    const int index = static_cast<int>(position);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace

void PhotobombCharacterOverlay::OnShowStart(const Payload& payload) {
    _character = Find<Image>("UICanvas/Character");
    _logoRect = Find<RectTransform>("UICanvas/Logo");
    _characterDatas = Services::InventoryService()->GetAllUnlockedCharactersExcept(Services::Data()->SelectedCharacter);
    // LoadImage draws a random pose from the chosen hero, so heroes without poses must go first.
    std::erase_if(_characterDatas, [](const auto& hero) { return hero->HideoutPhotobombPoses.empty(); });
    Hide();
    if (Services::CMS()->GetCurrentShortenedLanguage() == Strings::fr) Logo->Sprite = FrenchLogo;
    BaseOverlay::OnShowStart(payload);
}

void PhotobombCharacterOverlay::Show() {
    _character->GetNode().SetActive(!_characterDatas.empty());
}

void PhotobombCharacterOverlay::Hide() {
    _character->GetNode().SetActive(false);
    LoadImage();
}

void PhotobombCharacterOverlay::LoadImage() {
    if (_characterDatas.empty()) return PlaceLogo(false);
    const HideoutPhotobombPose pose =
        ListExtension::Random(ListExtension::Random(_characterDatas)->HideoutPhotobombPoses);
    ImageExtension::SetSprite(_character, pose.Pose, /*setNativeSize=*/true);
    CurrentPhotobombPosition = pose.Position;

    RectTransform& rect = _character->GetRectTransform();
    const Vec2 anchor = AnchorOf(pose.Position);
    rect.SetAnchors(anchor, anchor);
    // Uses the size just set from the new sprite. At anchor (1, 0.5) a centred picture moves left
    // by half its width and so ends flush with the edge.
    rect.SetAnchoredPosition((Vec2(0.5f) - anchor) * rect.Size());
    PlaceLogo(pose.Position == HideoutPhotobombPosition::BottomLeft);
}

void PhotobombCharacterOverlay::PlaceLogo(bool onTheRight) {
    const Vec2 corner{onTheRight ? 1 : 0, 0};
    _logoRect->SetAnchors(corner, corner);
    _logoRect->SetPivot(corner);
    _logoRect->SetAnchoredPosition({onTheRight ? -kLogoMargin : kLogoMargin, kLogoMargin});
}
