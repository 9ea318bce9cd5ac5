#pragma once

#include "app/framework/BrackenBehaviour.h"
#include "services/content/GameCharacter.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform
class CharacterData;
class HubDoor;

namespace Lumo::UI::CharacterHub {

/// The hero that a carousel event is about.
struct CharacterCarouselEventData {
    bool isUnlocked = false;
    GameCharacter character = GameCharacter::None;
};

/// Shows one hero at a time on the hub's turntable; a swipe brings the next, and a tap on the door opens the hideout.
class CharacterHubCarousel : public BrackenBehaviour {
public:
    using CharacterCarouselEvent = Event<const CharacterCarouselEventData&>;
    using CharacterCarouselCharacterEvent = Event<GameCharacter>;

    static constexpr float MIN_SWIPE_DIST = 50;
    static constexpr float MIN_SWIPE_DELTA = 10;

    CharacterCarouselEvent EventCarouselSwipeStarted;
    CharacterCarouselEvent EventCarouselSwipeEnded;
    Event<> EventHideoutSelected;
    CharacterCarouselEvent EventCarouselLoaded;
    CharacterCarouselCharacterEvent EventCharacterChanged;

    /// Sweeps across the screen to hide the change of hero.
    Ref<RectTransform> Transition;
    Ref<platform::Canvas> Canvas;
    Ref<Node> Table;

    void Setup();
    /// To the next hero for a positive `dir`, else to the previous one.
    void MoveCarousel(int dir);

    void DisableInput();
    /// Leaves only swipes for "swipe", and only the door for anything else.
    void DisableInput(const std::string& except);
    void EnableInput();

    static bool CheckIfCharacterIsLocked(GameCharacter character);
    /// Nothing while no hero is loaded.
    std::optional<Vec3> HubDoorPosition() const;

    void HandleInputDown(const TrackerPtr& tracker) override;
    void HandleInputUp(const TrackerPtr& tracker) override;

private:
    CharacterCarouselEventData Current() const;
    Routine LoadCharacter(bool animate);
    void DressCharacter();
    void AnimateOut(int dir);
    void AnimateIn();
    float TransitionOffset() const;
    void StopDoorIdling();
    void ShutDoorIfLocked();
    void HandleRelease(const InputTracker& tracker);

    /// The display list: the unlocked heroes, then the locked ones.
    std::vector<AssetPtr<CharacterData>> _unlockedCharacters;
    int _currentIndex = 0;
    bool _characterReady = false;
    Ref<Node> _currentCharacter;
    bool _inputStartedOnHideout = false;
    bool _inputStartedInSafeArea = false;
    bool _swipeEnabled = true;
    bool _hideoutEnabled = true;
    Ref<HubDoor> _hubDoor;

    PLATFORM_COMPONENT(CharacterHubCarousel, BrackenBehaviour, (Transition, Canvas, Table))
};

}  // namespace Lumo::UI::CharacterHub
