/*
 * Holds the scene objects that the opening moves and the handlers that drive it. The public fields
 * are filled from the scene through the component list at the end, except the play button, which
 * `OnShowStart` finds by name.
 */
#pragma once

#include "app/view/BaseView.h"

namespace platform {
class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

/// The first screen: the heroes line up under the logo, and one button leads on to the hub or the profiles.
class TitleView : public BaseView {
public:
    Ref<Image> Overlay;
    Ref<Node> BG;
    // Runs parallel to `CharacterImages`, `StartPositions` and `EndPositions`: one index means one
    // hero in all four. The other three must be at least as long, or `at` throws during the
    // opening.
    std::vector<Ref<RectTransform>> Characters;
    // A subset of `Characters`, matched by reference and not by index; these heroes also hover.
    std::vector<Ref<RectTransform>> FlyingCharacters;
    std::vector<Ref<Image>> CharacterImages;
    std::vector<Vec3> StartPositions;
    std::vector<Vec3> EndPositions;
    std::vector<Ref<Image>> SpeedLines;
    Ref<Image> Logo;
    AssetPtr<Sprite> FrenchLogo;
    Ref<CanvasGroup> Subtitle;
    Ref<BrackenUIButton> PlayButton;

    void Update() override;
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

private:
    void StartMusic();
    void PlayLoop(const std::string& clipName);
    void AnimateInScreen();
    void AnimateInCharacter(size_t index);
    void AnimateInPlayButton();
    void AnimateInLogo();
    void AnimateSpeedLines();
    void StartSubtitleIdle();
    void HandlePlayButton();

    PLATFORM_COMPONENT(TitleView, BaseView,
                       (Overlay, BG, Characters, FlyingCharacters, CharacterImages, StartPositions, EndPositions,
                        SpeedLines, Logo, FrenchLogo, Subtitle))
};
