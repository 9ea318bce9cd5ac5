/*
 * Moves through a ring of heroes with one loaded model at a time. A move changes the index, slides
 * the old model out, destroys it, loads the next and slides that in; _characterReady stays false
 * throughout, which blocks further moves and taps. Setup has to come first, since it builds the
 * list and loads the first hero without a slide. A touch is judged on release as a swipe or a tap
 * on the door, and _swipeEnabled and _hideoutEnabled switch the two off separately.
 */
#include "hub/carousel/CharacterHubCarousel.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "game/SelectedHero.h"
#include "hub/carousel/CharacterHubAnimator.h"
#include "hub/carousel/HubDoor.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "progression/inventory/InventoryService.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/content/AddressablesService.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"

namespace Lumo::UI::CharacterHub {
namespace {

constexpr float kSlideDistance = 1.5f;
constexpr float kOutSeconds = 0.15f;
constexpr float kInSeconds = 0.3f;
// Half of one move's turn: sliding out and sliding in each rotate the table by this, so a move
// turns it 45 degrees.
constexpr float kHalfTurnDegrees = 22.5f;

using Heroes = std::vector<AssetPtr<CharacterData>>;

Heroes InCarouselOrder(const Heroes& heroes) {
    Heroes sorted;
    const auto order = [](const AssetPtr<CharacterData>& hero) { return hero->CarouselOrder; };
    // upper_bound inserts behind heroes with the same order, so ties keep their sequence: orders
    // 2, 1, 2 become 1, first 2, second 2.
    for (const auto& hero : heroes) sorted.insert(std::ranges::upper_bound(sorted, order(hero), {}, order), hero);
    return sorted;
}

std::optional<int> IndexOf(const Heroes& heroes, GameCharacter character) {
    for (int i = 0; i < std::ssize(heroes); ++i) {
        if (heroes[i]->CharacterName == character) return i;
    }
    return std::nullopt;
}

Ref<Node> HideoutEntryAt(Vec2 screenPoint) {
    const std::optional<CastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint));
    return hit && hit->GetNode().Tag() == "HideoutEntry" ? &hit->GetNode() : nullptr;
}

}  // namespace

void CharacterHubCarousel::Setup() {
    const auto inventory = Services::InventoryService();
    _unlockedCharacters = InCarouselOrder(inventory->GetUnlockedCharacters());
    for (const auto& locked : InCarouselOrder(inventory->GetLockedCharacters())) {
        // A hero found in both lists appears once, in its unlocked place.
        if (!IndexOf(_unlockedCharacters, locked->CharacterName)) _unlockedCharacters.push_back(locked);
    }
    // A selected hero who is not in the list falls back to the first entry. An empty list also
    // gives 0, so users of the index check for emptiness first.
    _currentIndex = IndexOf(_unlockedCharacters, Services::Data()->SelectedCharacter).value_or(0);
    RunTask(LoadCharacter(false));
}

void CharacterHubCarousel::MoveCarousel(int dir) {
    if (!_characterReady || _unlockedCharacters.empty()) return;
    const int step = dir > 0 ? 1 : -1;
    const int count = static_cast<int>(_unlockedCharacters.size());
    // Adding count keeps the sum from going negative, where % would give a negative index. With
    // five heroes, a step back from 0 gives (0 - 1 + 5) % 5 = 4.
    _currentIndex = (_currentIndex + step + count) % count;
    // LoadCharacter clears this too, but only after the slide out; until then a second press could
    // start another move.
    _characterReady = false;
    AnimateOut(step);
}

void CharacterHubCarousel::DisableInput() {
    _swipeEnabled = _hideoutEnabled = false;
    StopDoorIdling();
}

void CharacterHubCarousel::DisableInput(const std::string& except) {
    _swipeEnabled = except == "swipe";
    _hideoutEnabled = !_swipeEnabled;
    if (_swipeEnabled) StopDoorIdling();
    // Comes last, because it has to take back _hideoutEnabled if the hero on show is locked.
    ShutDoorIfLocked();
}

void CharacterHubCarousel::EnableInput() {
    _swipeEnabled = _hideoutEnabled = true;
    ShutDoorIfLocked();
}

bool CharacterHubCarousel::CheckIfCharacterIsLocked(GameCharacter character) {
    return !Services::InventoryService()->IsCharacterUnlocked(character);
}

std::optional<Vec3> CharacterHubCarousel::HubDoorPosition() const {
    return _hubDoor ? std::optional(_hubDoor->GetNode().Position()) : std::nullopt;
}

void CharacterHubCarousel::HandleInputDown(const TrackerPtr& tracker) {
    if (!_swipeEnabled && !_hideoutEnabled) return;
    BrackenBehaviour::HandleInputDown(tracker);
    if (!Screen::SafeArea().Contains(tracker->Position())) return;
    // Kept for the release, since the door opens only for a touch that both starts and ends on it.
    if (HideoutEntryAt(tracker->Position())) _inputStartedOnHideout = true;
    _inputStartedInSafeArea = true;
}

void CharacterHubCarousel::HandleInputUp(const TrackerPtr& tracker) {
    if (!_swipeEnabled && !_hideoutEnabled) return;
    BrackenBehaviour::HandleInputUp(tracker);
    if (_inputStartedInSafeArea && !Services::View()->ArePopupsShowing() && _characterReady) HandleRelease(*tracker);
    // Cleared even when a popup or a slide made the release count for nothing, so that the next
    // touch does not inherit this one's start.
    _inputStartedOnHideout = _inputStartedInSafeArea = false;
}

CharacterCarouselEventData CharacterHubCarousel::Current() const {
    // An empty list reports a locked hero of None.
    if (_unlockedCharacters.empty()) return {};
    const GameCharacter character = _unlockedCharacters[_currentIndex]->CharacterName;
    return {!CheckIfCharacterIsLocked(character), character};
}

Routine CharacterHubCarousel::LoadCharacter(bool animate) {
    if (_currentCharacter) _currentCharacter->Destroy();
    _characterReady = false;

    if (_unlockedCharacters.empty()) {
        co_await NextFrame();
    } else {
        const AssetReference model = _unlockedCharacters[_currentIndex]->MenuCharacter;
        _currentCharacter = co_await Services::Addressables()->InstantiateFromReference(model, {}, {}, this);
    }
    // The hub goes on without a model, or it would never leave its loading view.
    if (_currentCharacter) {
        DressCharacter();
    } else {
        Log::Error("The hub has no model for the hero {}", EnumName(Current().character));
    }

    if (animate) {
        AnimateIn();
    } else {
        // Without a slide the hero is ready at once. The change event goes first, so the hub has
        // taken in the hero before it hears that the carousel is loaded.
        _characterReady = true;
        EventCharacterChanged.Raise(Current().character);
        EventCarouselLoaded.Raise(Current());
    }
    // Must follow EventCharacterChanged: the door asks about the selected hero's rewards, and the
    // hub view selects this hero while handling that event.
    if (_hubDoor) _hubDoor->SetDoorHighlight();
}

// Expects a loaded model with a "Character" node and a HubDoor, and for a locked hero also a "Hub"
// node.
void CharacterHubCarousel::DressCharacter() {
    _currentCharacter->SetLocalPosition({});
    _currentCharacter->SetLocalRotation({});
    if (const auto animator = _currentCharacter->GetInChildren<CharacterHubAnimator>()) {
        animator->SetCharacterData(_unlockedCharacters[_currentIndex]);
    }
    _hubDoor = _currentCharacter->GetInChildren<HubDoor>();

    _hideoutEnabled = Current().isUnlocked;
    const std::vector<Ref<CharacterRenderer>> parts =
        _currentCharacter->Find("Character")->GetAllInChildren<CharacterRenderer>();
    if (!parts.empty()) parts.front()->OwnMaterial()->SetFloat("_IsLocked", Current().isUnlocked ? 0 : 1);
    for (const auto& part : parts) {
        const AssetPtr<Material>& look = part->SharedMaterial();
        if (look && look->Shader == ShaderKind::Face) SelectedHero::KeepFace(look->MainTexture);
    }
    // An unlocked hero is finished here; the rest darkens the surroundings of a locked one.
    if (Current().isUnlocked) return _hubDoor->SetUnlocked();

    for (const auto& mesh : _currentCharacter->Find("Hub")->GetAllInChildren<MeshRenderer>()) {
        mesh->Tint = Services::Data()->LockedShadowColor;
    }
    _hubDoor->SetLocked();
}

// For dir 1 the old hero slides to x = -1.5 while the transition moves from its positive offset to
// 0, covering the change.
void CharacterHubCarousel::AnimateOut(int dir) {
    Services::Sound()->SFXChannel->Play(Sounds::swipe_out);
    EventCarouselSwipeStarted.Raise(Current());
    // The load waits for the end of the slide, because it begins by destroying the model that is
    // moving.
    Tween::LocalMoveX(this, -dir * kSlideDistance, kOutSeconds).Eased(Ease::InOutQuad).OnComplete(this, [this] {
        RunTask(LoadCharacter(true));
    });
    Transition->GetNode().SetActive(true);
    Transition->SetAnchoredPosition({TransitionOffset() * dir, -1});
    Tween::AnchorMoveX(Transition, 0, kOutSeconds).Eased(Ease::InQuad);
    Tween::RotateBy(Table, {0, -dir * kHalfTurnDegrees, 0}, kOutSeconds).Eased(Ease::InOutQuad);
}

void CharacterHubCarousel::AnimateIn() {
    // The new hero comes from the side opposite to where the old one left.
    const Vec3 position = GetNode().LocalPosition();
    // After a move with dir 1 the node is at x = -1.5, so side is 1: the new hero starts at 1.5,
    // and the transition and table carry on in the direction they had.
    const float side = position.x > 0 ? -1 : 1;
    GetNode().SetLocalPosition({side * kSlideDistance, position.y, position.z});

    // Both events go out as the slide in begins, so the hub's texts change and fade in while the
    // hero is still moving. New moves wait for the tween's end.
    EventCharacterChanged.Raise(Current().character);
    EventCarouselSwipeEnded.Raise(Current());
    Tween::LocalMoveX(this, 0, kInSeconds).OnComplete(this, [this] {
        _characterReady = true;
        // Parked just off the screen, it would come into view if the window grew.
        Transition->GetNode().SetActive(false);
    });
    Tween::AnchorMoveX(Transition, -side * TransitionOffset(), kInSeconds);
    Tween::RotateBy(Table, {0, -side * kHalfTurnDegrees, 0}, kInSeconds).Eased(Ease::InOutQuad);
}

float CharacterHubCarousel::TransitionOffset() const {
    // Half of both widths is the distance between centres at which the edges just touch: a canvas
    // of 1920 and a transition of 1000 give 1460.
    return (Canvas->GetRectTransform().Width() + Transition->Width()) / 2;
}

void CharacterHubCarousel::StopDoorIdling() {
    if (_hubDoor) _hubDoor->CanIdle = false;
}

void CharacterHubCarousel::ShutDoorIfLocked() {
    if (Current().isUnlocked) return;
    _hideoutEnabled = false;
    StopDoorIdling();
}

void CharacterHubCarousel::HandleRelease(const InputTracker& tracker) {
    // Points from the finger back to its start: from x = 600 to 400 gives 200, so a swipe to the
    // left brings the next hero.
    const Vec3 back = tracker.StartPosition() - tracker.Position();
    // Either a long drag or a quick flick at the end counts, so a movement of 20 pixels is enough
    // if its last step exceeds 10.
    if (glm::length(back) > MIN_SWIPE_DIST || std::abs(tracker.DeltaPosition().x) > MIN_SWIPE_DELTA) {
        if (_swipeEnabled) MoveCarousel(back.x > 0 ? 1 : -1);
        // Returns even when swipes are off, so that a swipe is not taken for a tap on the door.
        return;
    }

    const Ref<Node> entry = _inputStartedOnHideout && _hideoutEnabled ? HideoutEntryAt(tracker.Position()) : nullptr;
    if (!entry) return;
    if (const auto door = entry->Get<HubDoor>()) door->OpenDoor();
    Services::Sound()->SFXChannel->Play(Sounds::SndButton4);
    EventHideoutSelected.Raise();
}

}  // namespace Lumo::UI::CharacterHub
