#pragma once

#include "app/Game.h"

namespace platform {
class SpriteRenderer;
}

/// A blob that follows the runner along the floor, growing and fading as it rises.
class CharacterShadow final : public Component {
public:
    Ref<Node> CharacterToAttachTo;

private:
    void OnCreate() override;
    void LateUpdate() override;

    Ref<SpriteRenderer> _sprite;
    Color _shadowStartColor;
    Vec3 _startScale;

    PLATFORM_COMPONENT(CharacterShadow, Component, (CharacterToAttachTo))
};
