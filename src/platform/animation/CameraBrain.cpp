#include "platform/animation/CameraBrain.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/CameraTwin.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

CameraBrain::Shot ShotOf(const VirtualCamera& camera) {
    return {camera.GetNode().Position(), camera.GetNode().Rotation(), camera.FieldOfView};
}

bool Fits(const std::string& name, const Ref<VirtualCamera>& camera) {
    return name.empty() || (camera && camera->GetNode().Name() == name);
}

}  // namespace

void CameraBrain::OnEnable() {
    AnimationSystem::Join(AnimationSystem::Get().Brains, this);
}

void CameraBrain::OnDisable() {
    AnimationSystem::Leave(AnimationSystem::Get().Brains, this);
}

bool CameraBrain::IsLive(const Ref<VirtualCamera>& camera) const {
    return camera && (camera == _current || (camera == _previous && _blendTime < _blend.Seconds));
}

void CameraBrain::BeginBlend(Ref<VirtualCamera> to) {
    const auto custom = std::ranges::find_if(
        CustomBlends, [&](const CameraBlend& blend) { return Fits(blend.From, _current) && Fits(blend.To, to); });
    _followPrevious = _blendTime >= _blend.Seconds;
    _blend = custom == CustomBlends.end() ? DefaultBlend : *custom;
    if (!_current.WasSet()) _blend.Seconds = 0;
    _blendTime = 0;
    _from = _shot;
    _previous = std::exchange(_current, to);
}

void CameraBrain::Advance(Ref<VirtualCamera> leader) {
    if (leader != _current) BeginBlend(leader);
    _blendTime += Time::Delta();
    _shot = ShotOf(*leader);
    if (_blendTime < _blend.Seconds) {
        if (_followPrevious && _previous) _from = ShotOf(*_previous);
        const float share = Evaluate(_blend.Style, _blendTime / _blend.Seconds);
        _shot = {LerpUnclamped(_from.Position, _shot.Position, share), glm::slerp(_from.Rotation, _shot.Rotation, share),
                 LerpUnclamped(_from.FieldOfView, _shot.FieldOfView, share)};
    }
    CameraTwin::Show(GetNode(), _shot);
}

}  // namespace platform
