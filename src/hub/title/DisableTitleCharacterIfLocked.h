#pragma once

#include "app/Game.h"
#include "services/content/GameCharacter.h"

/// Takes a hero who is not unlocked out of the title's line-up.
class DisableTitleCharacterIfLocked : public Component {
public:
    ::GameCharacter GameCharacter = ::GameCharacter::None;

    void Start() override;

    PLATFORM_COMPONENT(DisableTitleCharacterIfLocked, Component, (GameCharacter))
};
