/*
 * Measures one finger's movement and time down, and looks through the shared camera list for the
 * node beneath it.
 */
#include "app/framework/InputTracker.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Brackenloft::Input {
namespace {

Ref<Node> NodeUnder(const Camera& camera, Vec3 position) {
    // A hit by the ray wins; 2D colliders are tried only when it finds nothing.
    if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(position))) return hit->GetNode();
    if (const auto flat = Physics::OverlapPoint2D(camera.ScreenToWorldPoint(position))) return flat->GetNode();
    return nullptr;
}

}  // namespace

InputTracker::InputTracker(int id, Vec3 position, CameraList cameras)
    : _fingerId(id), _startPosition(position), _position(position), _hitCameras(std::move(cameras)) {
    // Marks the tracker alive with zero movement, and finds the node that `Clicked` later compares
    // with.
    UpdateTracker(position);
    _hitObjectOnDown = _hitObject;
}

void InputTracker::UpdateTracker(Vec3 position) {
    _alive = true;
    _deltaPosition = position - _position;
    _position = position;
    _timeAlive += Time::Delta();

    // Only the last camera's answer counts.
    if (!_hitCameras) return;
    // Searches from the back and passes over destroyed cameras; with none left, the node found
    // earlier is kept.
    const auto camera = std::find_if(_hitCameras->rbegin(), _hitCameras->rend(), [](auto each) { return each.Get(); });
    if (camera != _hitCameras->rend()) _hitObject = NodeUnder(**camera, position);
}

}  // namespace Brackenloft::Input
