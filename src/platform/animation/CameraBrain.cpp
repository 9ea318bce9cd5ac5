/*
 * Works out each frame's shot from the leading virtual camera and writes it to the node and its
 * camera. When the leader changes, BeginBlend picks a blend and notes where it starts; Advance
 * then mixes from there to the new leader, whose shot is read afresh each frame.
 */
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

CameraBrain::Shot Mix(const CameraBrain::Shot& from, const CameraBrain::Shot& to, float share,
                      std::optional<Vec3> pivot) {
    CameraBrain::Shot shot{LerpUnclamped(from.Position, to.Position, share),
                           glm::slerp(from.Rotation, to.Rotation, share),
                           LerpUnclamped(from.FieldOfView, to.FieldOfView, share)};
    if (!pivot) return shot;
    // Turning by heading and pitch, rather than along the shortest arc, keeps the horizon level.
    const Vec3 start = ToEuler(from.Rotation);
    // The remainder takes the short way round on each axis: from 350 to 10 degrees the difference
    // of -340 becomes a turn of 20.
    Vec3 turn = ToEuler(to.Rotation) - start;
    for (int axis = 0; axis < 3; ++axis) turn[axis] = std::remainder(turn[axis], 360.0f);
    shot.Rotation = FromEuler(start + turn * share);
    const auto pivotSeenFrom = [&](const CameraBrain::Shot& end) {
        return glm::inverse(end.Rotation) * (*pivot - end.Position);
    };
    // The pivot is mixed as seen from each camera, and the position is then solved from it and the
    // rotation. The pivot thus glides from its old place in view to its new one.
    shot.Position = *pivot - shot.Rotation * LerpUnclamped(pivotSeenFrom(from), pivotSeenFrom(to), share);
    return shot;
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
    // Has to be read before _blendTime and _blend are replaced, as it tells whether the last blend
    // had finished. If not, the new one starts from the fixed shot in _from, since following
    // _previous would jump out of the mixture.
    _followPrevious = _blendTime >= _blend.Seconds;
    _blend = custom == CustomBlends.end() ? DefaultBlend : *custom;
    // The first camera is cut to, as there is no earlier shot to come from.
    if (!_current.WasSet()) _blend.Seconds = 0;
    _blendTime = 0;
    _from = _shot;
    _previous = std::exchange(_current, to);
}

void CameraBrain::Advance(Ref<VirtualCamera> leader) {
    if (leader != _current) BeginBlend(leader);
    _blendTime += Time::Delta();
    _shot = ShotOf(*leader);
    // A blend of 0 seconds fails this test at once, so it cuts and the division below never sees
    // 0.
    if (_blendTime < _blend.Seconds) {
        if (_followPrevious && _previous) _from = ShotOf(*_previous);
        _shot = Mix(_from, _shot, Evaluate(_blend.Style, _blendTime / _blend.Seconds), _blend.Around);
    }
    CameraTwin::Show(GetNode(), _shot);
}

}  // namespace platform
