/*
 * Slides a door's two wings with tweens, measured from the shut positions that OnCreate records.
 * While CanIdle is set, Update counts the time and starts a short peep every few seconds; locking
 * or opening the door clears the flag. The peep's width and the interior's highlight depend on
 * whether the selected hero has unseen hideout rewards.
 */
#include "hub/carousel/HubDoor.h"

#include "app/startup/Services.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "progression/rewards/RewardsService.h"
#include "services/save/GameData.h"

namespace {

constexpr float kIdleInterval = 4;
constexpr float kPeepWidth = 0.1f;
constexpr float kRewardPeepWidth = 0.2f;
constexpr float kOpenWidth = 0.5f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kShutDelay = 0.5f;
constexpr float kShutSeconds = 1;

bool HasUnseenRewards() {
    return Services::RewardsService()->HasUnseenHideoutItems(Services::Data()->SelectedCharacter);
}

// Both tweens start together, the second with a delay: the wing opens in 0.3 seconds, rests until
// 0.5 and is shut at 1.5. That is well within the idle interval of 4 seconds, so idle peeps do not
// overlap.
void Peep(Ref<Node> wing, float closedX, float shift) {
    Tween::LocalMoveX(wing, closedX + shift, kOpenSeconds).Eased(Ease::InOutQuad);
    Tween::LocalMoveX(wing, closedX, kShutSeconds).Eased(Ease::OutBounce).Delay(kShutDelay);
}

void Open(Ref<Node> wing, float openX) {
    // A peep's closing tween may still be waiting and would pull the opened wing shut again.
    Tween::KillAll(wing);
    Tween::LocalMoveX(wing, openX, kOpenSeconds).Eased(Ease::InOutQuad);
}

}  // namespace

void HubDoor::OnCreate() {
    // Read before the first peep, as each later movement is an offset from these positions.
    _leftStartPos = LeftDoor->LocalPosition();
    _rightStartPos = RightDoor->LocalPosition();
    _doorFrameSprite = Find<SpriteRenderer>("Door");
    _doorInteriorSprite = Find("Door")->Child(0)->Get<SpriteRenderer>();
    _leftDoorSprite = LeftDoor->Get<SpriteRenderer>();
    _rightDoorSprite = RightDoor->Get<SpriteRenderer>();
    _doorIconSprite = RightDoor->Child(0)->Get<SpriteRenderer>();
    CanIdle = true;
}

void HubDoor::Update() {
    if (!CanIdle) return;
    if (_idleTime > kIdleInterval) {
        _idleTime = 0;
        DoorIdle();
    }
    _idleTime += Time::Delta();
}

void HubDoor::SetLocked() {
    CanIdle = false;
    TintDoor(Services::Data()->LockedShadowColor);
}

void HubDoor::SetUnlocked() {
    CanIdle = true;
    TintDoor(Color::White());
}

void HubDoor::SetDoorHighlight() {
    if (HasUnseenRewards()) _doorInteriorSprite->Tint = HighlightedInteriorColor;
}

void HubDoor::DoorIdle() {
    const float width = HasUnseenRewards() ? kRewardPeepWidth : kPeepWidth;
    Peep(LeftDoor, _leftStartPos.x, -width);
    Peep(RightDoor, _rightStartPos.x, width);
}

void HubDoor::OpenDoor() {
    // No new peep may start now, as it would end by shutting the wings.
    CanIdle = false;
    Open(LeftDoor, _leftStartPos.x - kOpenWidth);
    Open(RightDoor, _rightStartPos.x + kOpenWidth);
}

// The interior is left out, since its tint belongs to SetDoorHighlight.
void HubDoor::TintDoor(Color color) {
    for (const auto& sprite : {_doorFrameSprite, _doorIconSprite, _rightDoorSprite, _leftDoorSprite})
        sprite->Tint = color;
}
