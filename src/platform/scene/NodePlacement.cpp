/*
 * Keeps each node's position, rotation and scale relative to its parent, and works out the world
 * values from them. Setters that take world values convert them through the parent and pass them
 * to the local setters, which mark the cached world matrix stale.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace platform {

void Node::SetLocalPosition(Vec3 position) {
    DriveLocalPosition(position);
    // The driver hears of this even if the position is unchanged. `DriveLocalPosition` leaves it
    // out, so a driver can move its node without being called back.
    if (_driver) _driver->OnMoved();
}

void Node::DriveLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) MarkWorldStale();
}

void Node::SetLocalRotation(Quat rotation) {
    _rotation = glm::normalize(rotation);
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) MarkWorldStale();
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * _rotation : _rotation;
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // Undoes the parent first, then position, rotation and scale. With position 1, scale 2 and no
    // rotation or parent, world x = 5 gives (5 - 1) / 2 = 2. An axis of zero scale gives 0, as
    // there is nothing to divide by.
    Vec3 local = glm::inverse(_rotation) * ((_parent ? _parent->InverseTransformPoint(world) : world) - _position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
    return local;
}

// Below a stale node all are stale, so the walk can stop there.
void Node::MarkWorldStale() {
    if (std::exchange(_worldStale, true)) return;
    for (Node* child : _children) child->MarkWorldStale();
}

void Node::RefreshWorld() const {
    const Mat4 local = Compose(_position, _rotation, _scale);
    // A node must not be fresh under a stale parent: `MarkWorldStale` would stop at the parent and
    // never reach it.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldStale = false;
}

}  // namespace platform
