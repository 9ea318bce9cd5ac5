#pragma once

#include "app/Game.h"

namespace platform {
class SpriteRenderer;
}

/// The door to a hero's hideout, whose wings peep open now and then: wider when new rewards wait behind them.
class HubDoor : public Component {
public:
    Ref<Node> LeftDoor;
    Ref<Node> RightDoor;
    bool CanIdle = true;
    Color HighlightedInteriorColor;

    void OnCreate() override;
    void Update() override;

    void SetLocked();
    void SetUnlocked();
    void SetDoorHighlight();
    void DoorIdle();
    void OpenDoor();

private:
    void TintDoor(Color color);

    Vec3 _leftStartPos;
    Vec3 _rightStartPos;
    float _idleTime = 0;
    Ref<SpriteRenderer> _doorInteriorSprite;
    Ref<SpriteRenderer> _doorFrameSprite;
    Ref<SpriteRenderer> _leftDoorSprite;
    Ref<SpriteRenderer> _rightDoorSprite;
    Ref<SpriteRenderer> _doorIconSprite;

    PLATFORM_COMPONENT(HubDoor, Component, (LeftDoor, RightDoor, CanIdle, HighlightedInteriorColor))
};
