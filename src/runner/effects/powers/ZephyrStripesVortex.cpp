/*
 * Opens the vortex from a flat disc, spins both sides by one angle with opposite signs, and
 * flattens it again before the node is destroyed.
 */
#include "runner/effects/powers/ZephyrStripesVortex.h"

#include "platform/tween/Tween.h"

namespace {

// Only y is zero, so the width stays full throughout.
const Vec3 kFlat{1, 0, 1};

}  // namespace

void ZephyrStripesVortex::OnCreate() {
    GetNode().SetLocalScale(kFlat);
    Tween::Scale(this, 1, kGrowSeconds).Eased(Ease::InOutQuad);
}

void ZephyrStripesVortex::Update() {
    _angle += Time::Delta() * Speed;
    if (LeftSpin) LeftSpin->SetEuler({0, _angle, 0});
    if (RightSpin) RightSpin->SetEuler({0, -_angle, 0});
}

void ZephyrStripesVortex::Hide() {
    Tween::Scale(this, kFlat, kGrowSeconds).Eased(Ease::InOutQuad).OnComplete(this, &ZephyrStripesVortex::HideComplete);
}
