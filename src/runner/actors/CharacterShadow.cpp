#include "runner/actors/CharacterShadow.h"

#include "platform/render/SpriteRenderer.h"

namespace {

/// Just enough to lie on the floor and not in it.
constexpr float kAboveFloor = 0.03f;
constexpr float kGrowthPerHeight = 0.25f;
constexpr float kFadePerHeight = 0.1f;
/// Cut-scenes hide a character by shrinking it below this.
constexpr float kHiddenScale = 0.01f;

}  // namespace

void CharacterShadow::OnCreate() {
    _sprite = Get<SpriteRenderer>();
    _shadowStartColor = _sprite->Tint;
    _startScale = GetNode().LocalScale();
    if (CharacterToAttachTo) GetNode().SetParent(CharacterToAttachTo->Parent());
}

void CharacterShadow::LateUpdate() {
    if (!CharacterToAttachTo) return;
    const Vec3 character = CharacterToAttachTo->Position();
    GetNode().SetPosition({character.x, kAboveFloor, character.z});
    GetNode().SetLocalScale(_startScale * (1 + character.y * kGrowthPerHeight));
    _sprite->SetEnabled(CharacterToAttachTo->LocalScale().x >= kHiddenScale);
    _sprite->Tint = _shadowStartColor.WithAlpha(Clamp01(_shadowStartColor.a - character.y * kFadePerHeight));
}
