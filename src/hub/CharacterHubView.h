/*
 * Declares the hub screen, which joins the hero carousel, the superpower boxes and the mission
 * box. The view's life runs from OnShowStart through OnShowComplete to OnHideStart, with OnDisable
 * restoring the shared tints at the end. The scene parts held below are filled in by FindParts,
 * while the public references are assigned from outside through the component's property list.
 */
#pragma once

#include "app/view/BaseView.h"
#include "hub/carousel/CharacterHubCarousel.h"

namespace platform {
class CanvasGroup;
class Image;
class Material;
class Text;
}  // namespace platform
namespace Lumo::UI::CharacterHub {
class CharacterHubSuperPowerInfoBox;
}
class MissionInfoBox;
class StarCollectVFX;

/// The screen between runs: pick a hero, upgrade their superpowers, then start a run or visit their hideout.
class CharacterHubView : public BaseView {
public:
    Ref<BrackenUIButton> StarAddButton;
    Ref<BrackenUIButton> MissionCompleteButton;
    // Has to be assigned, since OnDisable resets its tint without a check; the two sprites below
    // may stay empty.
    AssetPtr<Material> TableMaterial;
    Ref<Image> TransitionSprite;
    Ref<Image> HubOrbSprite;

    void Update() override;
    void OnDisable() override;
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

    void StartTutorial() override;
    void DisableInputExcept(const std::string& uiToHighlight, const std::string& subUIToHighlight) override;
    void EnableInput() override;

    void HandleStartRunButtonPressed();
    // Right moves the carousel by +1 and left by -1.
    void HandleCarouselSwipedRight() { MoveCarousel(1); }
    void HandleCarouselSwipedLeft() { MoveCarousel(-1); }
    void DebugStarButtonPressed();
    void DebugMissionButtonPressed();

private:
    using SuperPowerBox = Ref<CharacterHubSuperPowerInfoBox>;

    void FindParts();
    void HandleDownloadingAssetsComplete();
    void PlayBGMusic();
    void HandleBackKey();
    void HideoutSelected();
    void OfferPromotion();
    void HandleNotEnoughFundsToBuyPowerup();

    // The hero in front.
    void MoveCarousel(int dir);
    // Takes the carousel's loaded event, and is registered before the carousel is set up.
    void HandleCarouselLoaded(const CharacterCarouselEventData& data);
    void HandleCarouselCharacterChanged(GameCharacter character);
    void ShowLockedCharacter(GameCharacter character);
    void ShowUnlockedCharacter(GameCharacter character);
    static void CheckTextForFallbackText(Text& textbox);
    void HandleSwipeStarted(const CharacterCarouselEventData& data);
    void HandleSwipeEnded(const CharacterCarouselEventData& data);
    void FadeControls(const CharacterCarouselEventData& data, bool shown);

    // The tutorial.
    void PointAtCarousel(const std::string& subUIToHighlight);
    void PointAtUpgrade(SuperPowerBox box);
    void HandleCharacterStatsUpgraded();
    // Called on every hide, so it has to cope with no upgrade being listened for.
    void StopListeningForUpgrade();

    Ref<CharacterHubCarousel> _carousel;
    Ref<BrackenUIButton> _playButton;
    std::vector<SuperPowerBox> _superPowerInfoBoxes;
    std::vector<SuperPowerBox> _superPowerInfoBoxesDisabled;
    Ref<Text> _characterName;
    Ref<StarCollectVFX> _starVFX;
    Ref<CanvasGroup> _characterInfo;
    Ref<CanvasGroup> _missionInfo;
    Ref<CanvasGroup> _missionButtonIcons;
    Ref<CanvasGroup> _lockedIcon;
    Ref<MissionInfoBox> _missionInfoBox;
    // Start presses are ignored while this is empty. For a locked hero it supplies the ID of the
    // shop item to open.
    AssetPtr<CharacterData> _currentCharacterData;
    Ref<BrackenUIButton> _leftArrow;
    Ref<BrackenUIButton> _rightArrow;
    Ref<CanvasGroup> _leftArrowCanvasGroup;
    Ref<CanvasGroup> _rightArrowCanvasGroup;
    // Empty stands for no earlier data, so check it before reading.
    std::optional<CharacterCarouselEventData> _previousCharacterCarouselData;
    // Each debug button keeps its own count, so presses on one do not bring the other closer to
    // its 21st.
    int _debugStarPresses = 0;
    int _debugMissionPresses = 0;

    PLATFORM_COMPONENT(CharacterHubView, BaseView,
                       (StarAddButton, MissionCompleteButton, TableMaterial, TransitionSprite, HubOrbSprite))
};
