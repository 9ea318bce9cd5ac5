/*
 * Grows the children in on creation, turns them each frame and shrinks them before the node is
 * destroyed. `_children` and `_rotation` are filled together and share their indices.
 */
#include "runner/effects/powers/FeatherShieldVFX.h"

#include "platform/tween/Tween.h"

namespace {

constexpr float kShrinkSeconds = 0.2f;

}  // namespace

void FeatherShieldVFX::OnCreate() {
    _children = GetNode().Children();
    for (const Ref<Node>& child : _children) {
        // The target size is read here, before the next line sets the scale to zero.
        Tween::Scale(child, child->LocalScale(), kGrowSeconds).Eased(Ease::InOutQuad);
        child->SetLocalScale(Vec3(0));
        _rotation.push_back(child->LocalEuler());
    }
    for (const Ref<Node>& child : ChildrenToHideAfterShown) {
        Tween::Scale(child, 0, kGrowSeconds).Eased(Ease::InOutQuad).Delay(kGrowSeconds);
    }
}

void FeatherShieldVFX::Update() {
    for (size_t i = 0; i < _children.size(); ++i) {
        _rotation[i].x += RotationSpeed * Time::Delta();
        _children[i]->SetLocalEuler(_rotation[i]);
    }
}

void FeatherShieldVFX::Hide() {
    // Without children no tween would ever report the end.
    if (_children.empty()) HideComplete();
    for (const Ref<Node>& child : _children) {
        Tween::Scale(child, 0, kShrinkSeconds).Eased(Ease::InOutQuad).OnComplete(this, &FeatherShieldVFX::HideComplete);
    }
}
