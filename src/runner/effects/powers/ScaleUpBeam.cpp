/*
 * Grows the beam's body along z, then keeps it pulsing, each scale tween starting the next, while
 * the node eases towards the joint. `Show` has to come before `Hide`, because it records the scale
 * and place that the later steps start from.
 */
#include "runner/effects/powers/ScaleUpBeam.h"

#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kFollowPerFrame = 0.3f;
constexpr float kShortestShare = 0.9f;
constexpr float kHideSeconds = 0.1f;
const Vec3 kHideOffset{0, 0, 6};

}  // namespace

void ScaleUpBeam::Show() {
    _targetScale = Target->LocalScale();
    _targetPosition = Target->LocalPosition();
    Target->SetLocalScale({_targetScale.x, _targetScale.y, 0});
    Tween::Scale(Target, _targetScale, kGrowSeconds).Eased(Ease::InOutQuad).OnComplete(this, &ScaleUpBeam::Pulse);
    _boneToFollow = Find("../../" + PathToBoneToFollow);
}

// With a full z of 10 and a factor of 1.2, the length drawn is 9 to 10 and the body ends 10.8 to
// 12 long; x and y change by the factor alone.
void ScaleUpBeam::Pulse() {
    const float length = Random::Range(kShortestShare * _targetScale.z, _targetScale.z);
    const float factor = Random::Range(MinScale, MaxScale);
    const float seconds = Random::Range(MinScaleTime, MaxScaleTime);
    Tween::Scale(Target, Vec3(_targetScale.x, _targetScale.y, length) * factor, seconds)
        .Eased(Ease::InOutQuad)
        .OnComplete(this, &ScaleUpBeam::Pulse);
}

void ScaleUpBeam::Update() {
    // Each frame closes 30 percent of the gap that is left: 10 becomes 7, then 4.9.
    if (_boneToFollow) GetNode().SetPosition(Lerp(GetNode().Position(), _boneToFollow->Position(), kFollowPerFrame));
}

void ScaleUpBeam::Hide() {
    if (const Ref<ParticleSystem> particles = Get<ParticleSystem>()) {
        particles->Stop();
        particles->Clear();
    }
    // This breaks the chain of pulses, which would otherwise go on scaling the body while it
    // shrinks.
    Tween::KillAll(Target);
    Tween::Scale(Target, 0, kHideSeconds).Eased(Ease::InOutQuad);
    Tween::LocalMove(Target, _targetPosition + kHideOffset, kHideSeconds)
        .Eased(Ease::InOutQuad)
        .OnComplete(this, &ScaleUpBeam::HideComplete);
}
